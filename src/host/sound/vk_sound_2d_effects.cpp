/*
 * Runs the effects that have an id, each on an audio source of its own. PlayNewEffect takes over
 * an idle source or adds one, and files it in the map under a fresh id; the other methods find it
 * there by that id. An effect that ends by itself keeps its entry until the source is reused or
 * the repeated CheckEffectAudioSource removes it. Pooled sources are never destroyed here.
 */
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "host/sound/vk_sound_2d.h"

namespace nayvo {
namespace {

// A paused source is not playing either, so the flag keeps it from being taken. The time limit
// protects a source that has only just been started: one begun at 10.00 cannot be idle at 10.05.
bool IsIdle(const VkSound2D::PlayingEffectInfo& effect) {
  return !effect.Source->IsPlaying() && !effect.IsPause &&
         Clock::RealTime() - effect.StartTime > VkSound2D::EFFECT_MIN_PLAY_TIME;
}

}  // namespace

int VkSound2D::PlayEffect(const Clip& clip, const std::optional<SoundBaseInfo>& st) {
  if (!s_instance || !clip || MuteSoundEffect()) return kNoEffect;
  return s_instance->PlayNewEffect(clip, CheckOrSetDefault(st));
}

int VkSound2D::PlayEffect(const std::string& audioClip, const std::optional<SoundBaseInfo>& st) {
  return PlayEffect(LoadNamedClip(audioClip), st);
}

void VkSound2D::PlayEffectOneShot(const Clip& clip, const SoundBaseInfo& st) {
  // Borrows the music source, so the sound takes no entry in the map and cannot be stopped by id.
  if (s_instance && !MuteSoundEffect()) s_instance->m_bgAudioSource->PlayOneShot(clip, st.Volume);
}

void VkSound2D::PlayEffectOneShot(const std::string& audioClip, const SoundBaseInfo& st) {
  // Asked before the overload asks again, to spare loading a clip that would not be played.
  if (!MuteSoundEffect()) PlayEffectOneShot(LoadNamedClip(audioClip), st);
}

int VkSound2D::PlayNewEffect(const Clip& clip, const SoundBaseInfo& st) {
  PlayingEffectInfo effect;
  const auto idle = std::ranges::find_if(m_allEffectDict, [](const auto& entry) { return IsIdle(entry.second); });
  if (idle != m_allEffectDict.end()) {
    // Extracting drops the old id, so a caller who still holds it cannot touch the new sound. The
    // source keeps its IsInPool flag.
    effect = m_allEffectDict.extract(idle).mapped();
  } else {
    effect.Source = GetObject().Add<AudioSource>();
    // The size is read before the new entry is added: sources made at sizes 0 and 1 join the pool,
    // and one made at size 2 is temporary.
    effect.IsInPool = m_allEffectDict.size() < EFFECT_SOURCE_POOL_SIZE;
  }
  effect.SoundInfo = st;
  effect.StartTime = Clock::RealTime();
  // Ids only count up, the first being 1025, so none is given out twice.
  effect.KeyEffectId = ++m_lastEffectId;
  effect.Source->loop = st.IsLoop;
  FadeIn(*effect.Source, clip, st);
  m_allEffectDict[effect.KeyEffectId] = effect;
  return effect.KeyEffectId;
}

// The pointer goes stale once the entry is erased or its source is taken for another effect, so do
// not keep it.
VkSound2D::PlayingEffectInfo* VkSound2D::QueryEffect(int effectId) {
  if (!s_instance) return nullptr;
  const auto found = s_instance->m_allEffectDict.find(effectId);
  return found == s_instance->m_allEffectDict.end() ? nullptr : &found->second;
}

void VkSound2D::StopEffect(int effectId, bool IsImmediate) {
  PlayingEffectInfo* effect = QueryEffect(effectId);
  if (!effect) return;
  effect->IsPause = false;
  if (IsImmediate) return s_instance->DoStopEffect(effectId);
  // Captures the id, not the entry, which may be gone when the fade ends; the second lookup then
  // finds nothing.
  FadeOut(*effect->Source, effect->SoundInfo, [effectId] { StopEffect(effectId, true); });
}

// The id must be in the map, or `at` throws. A pooled effect keeps its entry, silent and ready for
// reuse; any other loses its source first and then its entry, as `effect` refers into that entry.
void VkSound2D::DoStopEffect(int effectId) {
  const PlayingEffectInfo& effect = m_allEffectDict.at(effectId);
  effect.Source->Stop();
  effect.Source->clip = nullptr;
  if (effect.IsInPool) return;
  effect.Source->Destroy();
  m_allEffectDict.erase(effectId);
}

void VkSound2D::StopAllEffect(bool isImmediate) {
  if (s_instance) s_instance->DoStopAllEffect(isImmediate);
}

void VkSound2D::DoStopAllEffect(bool isImmediate) {
  // Walks a copy, because an immediate stop can erase entries from the map.
  for (const auto& [id, effect] : std::map(m_allEffectDict)) StopEffect(id, isImmediate);
}

bool VkSound2D::IsPlaying(int effectId) {
  const PlayingEffectInfo* effect = QueryEffect(effectId);
  return effect && effect->Source->IsPlaying();
}

void VkSound2D::PauseEffect(int effectId) {
  if (PlayingEffectInfo* effect = QueryEffect(effectId)) {
    effect->Source->Pause();
    effect->IsPause = true;
  }
}

void VkSound2D::ResumeEffect(int effectId) {
  if (PlayingEffectInfo* effect = QueryEffect(effectId)) {
    effect->Source->Play();
    effect->IsPause = false;
  }
}

void VkSound2D::CheckEffectAudioSource() {
  // The first two sources are pooled and stay, so a map of this size holds nothing to remove.
  if (m_allEffectDict.size() <= EFFECT_SOURCE_POOL_SIZE) return;
  for (const auto& [id, effect] : std::map(m_allEffectDict)) {
    if (!effect.IsInPool && IsIdle(effect)) DoStopEffect(id);
  }
}

}  // namespace nayvo
