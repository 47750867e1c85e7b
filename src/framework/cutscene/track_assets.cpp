/*
 * Carries a clip from content to its one event. Load reads the fields, CreateBehaviour copies them
 * and finds the clip's objects from the owner, and OnPlay acts by type. In preview, OnPlay hands
 * over to Preview, which makes a UI root or a speaker of its own, and OnPause destroys them.
 */
#include "framework/cutscene/track_assets.h"

#include "data/tables/sound_template.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/cutscene/director.h"
#include "engine/scene/fields.h"
#include "framework/common.h"
#include "framework/msg_handle.h"
#include "framework/role/role_ani.h"
#include "framework/ui/ui_handle.h"

namespace nayvo {

NAYVO_REGISTER(CutsceneClip, TrackAssets);

void TrackAssets::Load(const Fields& fields) {
  // The names stand in the order of Type. Mask is 1, so an empty name fills place 0.
  fields.Read("type", type, {"", "Mask", "Ani", "Dialog", "Voice", "Talk"});
  fields.Read("param", param);
  fields.Read("pos", pos);
  fields.Read("obj", obj);
}

std::unique_ptr<CutsceneBehaviour> TrackAssets::CreateBehaviour(Object& owner) const {
  auto behaviour = std::make_unique<TrackBehaver>();
  behaviour->type = type;
  behaviour->param = param;
  behaviour->pos = pos;
  behaviour->preview = owner.Require<Director>().preview;
  if (!obj.empty()) behaviour->obj = owner.Find(obj);
  // An obj path that finds nothing also falls back to "Role".
  const Object* character = behaviour->obj ? behaviour->obj.Get() : owner.Find("Role");
  if (type == Type::Ani && character) behaviour->roleAni = character->Get<RoleAni>();
  return behaviour;
}

void TrackBehaver::OnPlay() {
  if (preview) return Preview();
  if (type == TrackAssets::Type::Ani && roleAni) roleAni->SetTrigger(param);
  if (type == TrackAssets::Type::Voice) Common::PlaySoundEffect(param);
  if (type == TrackAssets::Type::Talk) {
    const std::vector<std::string> parts = Split(param, ":");
    // "greet:3" sends the key "greet" with 3 seconds; "greet" alone, or a part that is no number,
    // sends 0.
    const int seconds = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
    // Listeners must take a string, a Vec3 and an int or float, or the dispatch throws.
    MsgHandle::Instance().Dispatcher(Define::Msg::TALK_By_TalkTemplete_WithTime, parts[0], Vec3(0), seconds);
  }
}

void TrackBehaver::Preview() {
  if (type == TrackAssets::Type::Mask || type == TrackAssets::Type::Dialog) uiRoot_ = UiHandle::UiRoot();
  if (type == TrackAssets::Type::Voice) PlayVoice();
}

void TrackBehaver::PlayVoice() {
  // A speaker that is still there is used again; after OnPause a new one is made.
  if (!voice_) {
    Object& speaker = Object::Create("voice");
    speaker.Add<AudioListener>();
    voice_ = speaker.Add<AudioSource>();
  }
  const SoundTemplate* row = SoundTemplate::Tem(param);
  if (!row) return;
  voice_->clip = Resources::Load<AudioClip>("Audio/" + row->Name);
  voice_->Play();
}

void TrackBehaver::OnPause() {
  // Outside preview both handles stay empty, so this does nothing.
  if (uiRoot_) uiRoot_->DestroyNow();
  if (voice_) voice_->GetObject().DestroyNow();
}

}  // namespace nayvo
