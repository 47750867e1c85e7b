#include "framework/cutscene/track_assets.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "framework/common.h"
#include "framework/msg_handle.h"
#include "framework/role/role_ani.h"

namespace nayvo {

NAYVO_REGISTER(CutsceneClip, TrackAssets);

void TrackAssets::Load(const Fields& fields) {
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
  if (!obj.empty()) behaviour->obj = owner.Find(obj);
  const Object* character = behaviour->obj ? behaviour->obj.Get() : owner.Find("Role");
  if (type == Type::Ani && character) behaviour->roleAni = character->Get<RoleAni>();
  return behaviour;
}

void TrackBehaver::OnPlay() {
  if (type == TrackAssets::Type::Ani && roleAni) roleAni->SetTrigger(param);
  if (type == TrackAssets::Type::Voice) Common::PlaySoundEffect(param);
  if (type == TrackAssets::Type::Talk) {
    const std::vector<std::string> parts = Split(param, ":");
    const int seconds = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
    MsgHandle::Instance().Dispatcher(Define::Msg::TALK_By_TalkTemplete_WithTime, parts[0], Vec3(0), seconds);
  }
}

}  // namespace nayvo
