/*
 * Turns a sound key into a row of the sound table and plays one of the clips that the row names.
 * Effects pass through AudibleRow, which holds the check of the effects setting. The id of a
 * successful play is kept in s_soundIds, and through it the key forms of stop, pause, resume and
 * query reach their id forms. Music is checked against its own setting and leaves no id here.
 */
#include "data/tables/sound_template.h"
#include "engine/time/random.h"
#include "framework/common.h"
#include "framework/voice.h"
#include "host/sound/sound_mutex.h"
#include "host/sound/vk_sound_2d.h"

namespace nayvo {
namespace {

constexpr int kNoEffect = VkSound2D::kNoEffect;

// Entries are overwritten but not erased here, so an id can outlast its effect. One-shots leave
// the entry of their key as it was.
std::map<std::string, int> s_soundIds;

int IdOf(const std::string& key) {
  const auto found = s_soundIds.find(key);
  return found == s_soundIds.end() ? kNoEffect : found->second;
}

/// Null while sound effects are switched off.
const SoundTemplate* AudibleRow(const std::string& key, const SoundTemplate* known = nullptr) {
  if (!Voice::GetVoice()) return nullptr;
  const SoundTemplate* row = known ? known : SoundTemplate::Tem(key);
  if (!row) Log::Warning("not found SoundEffect key:{}", key);
  return row;
}

// Hands the row on, so that the full overload tests the setting again but does not look the key up
// twice.
int PlayAsListed(const std::string& key, bool oneShot) {
  const SoundTemplate* row = AudibleRow(key);
  return row ? Common::PlaySoundEffect(key, row->Delay, row->IsLoop, row->Volume, oneShot, row) : kNoEffect;
}

}  // namespace

int Common::PlaySoundEffect(const std::string& key) { return PlayAsListed(key, false); }
void Common::PlaySoundEffectOneShot(const std::string& key) { PlayAsListed(key, true); }

int Common::PlaySoundEffect(const std::string& key, float delay, bool isLoop, float volume, bool bOneShot,
                            const SoundTemplate* row) {
  row = AudibleRow(key, row);
  if (!row) return kNoEffect;
  // A Name of "a:b" offers two clips, and each play picks one of them at random.
  const std::string name = Random::Pick(Split(row->Name, ":"));
  if (!MakeWayForSound<Common>(key, name, *row)) return kNoEffect;

  const VkSound2D::Clip clip = VkSound2D::LoadEffectClip(name, /*packagedOnly=*/true);
  const SoundBaseInfo record{.Key = name, .Name = name, .Delay = delay, .IsLoop = isLoop, .Volume = volume};
  if (bOneShot) {
    VkSound2D::PlayEffectOneShot(clip, record);
    return kNoEffect;
  }
  const int id = VkSound2D::PlayEffect(clip, record);
  // When the play fails, the key keeps standing for the effect before it.
  if (id != kNoEffect) s_soundIds[key] = id;
  return id;
}

// A key without an entry is passed on as kNoEffect, here and in the other key forms.
void Common::StopSoundEffect(const std::string& key) { StopSoundEffect(IdOf(key)); }
void Common::StopSoundEffect(int effectId) { VkSound2D::StopEffect(effectId, true); }
bool Common::IsPlaySoundEffect(const std::string& key) { return IsPlaySoundEffect(IdOf(key)); }
bool Common::IsPlaySoundEffect(int effectId) { return VkSound2D::IsPlaying(effectId); }
void Common::PauseEffect(const std::string& key) { PauseEffect(IdOf(key)); }
void Common::PauseEffect(int effectId) { VkSound2D::PauseEffect(effectId); }
void Common::ResumeEffect(const std::string& key) { ResumeEffect(IdOf(key)); }
void Common::ResumeEffect(int effectId) { VkSound2D::ResumeEffect(effectId); }

void Common::PlayBackground(const std::string& key) {
  const SoundTemplate* row = SoundTemplate::Tem(key);
  if (!Voice::GetMusic() || !row) return;
  const std::string name = Random::Pick(Split(row->Name, ":"));
  VkSound2D::PlayBackground({.Key = name, .Name = name, .Volume = 1});
}

}  // namespace nayvo
