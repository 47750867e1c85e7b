/*
 * Plays the music on the mixer's single looping source. Starting by name compares the name with
 * the last one, loads the clip, remembers name and record, and fades in. StopBackgroundMusic takes
 * its fade from the remembered record and then forgets both. Ducking and muffling are separate
 * from this and are undone together by RemoveBackgroundFade.
 */
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/object.h"
#include "engine/time/random.h"
#include "host/sound/vk_sound_2d.h"

namespace nayvo {
namespace {

constexpr float kMuffledCutoff = 800;
constexpr float kMuffleTime = 0.4f;

// Set together when a named music starts and cleared together when it is stopped.
std::string s_lastPlayingBgMusicName;
std::optional<SoundBaseInfo> s_lastPlayingBgInfo;

}  // namespace

// For "calm:dark" one name is picked at random. If "calm" already plays, picking it changes
// nothing and picking "dark" switches over.
void VkSound2D::PlayBackground(const SoundBaseInfo& st) { PlayBackgroundMusic(Random::Pick(Split(st.Name, ":")), st); }

Routine VkSound2D::PlayBackgroundAsync(SoundBaseInfo st) {
  const std::string name = Random::Pick(Split(st.Name, ":"));
  if (name == s_lastPlayingBgMusicName) co_return;
  // The lambda may refer to locals, as the awaiting coroutine keeps them alive.
  // PlayBackgroundMusic compares the name again, since other music may have started during the
  // wait.
  co_await LoadAudioClip(name, [&](const Clip&) { PlayBackgroundMusic(name, st); });
}

void VkSound2D::PlayBackgroundMusic(const std::string& audioClip, const SoundBaseInfo& st) {
  if (audioClip == s_lastPlayingBgMusicName) return;
  Log::Info("PlayBackgroundMusic {}{}", audioClipPathPrefix, audioClip);
  const Clip clip = LoadNamedClip(audioClip);
  // Leaves before anything is remembered, so a missing clip does not disturb the music that plays.
  if (!clip) return;
  s_lastPlayingBgMusicName = audioClip;
  s_lastPlayingBgInfo = st;
  PlayBackgroundMusic(clip, st);
}

// Does not touch the remembered name and record; the overload by name sets them before it calls
// this.
void VkSound2D::PlayBackgroundMusic(const Clip& clip, const SoundBaseInfo& st) {
  if (!s_instance) return;
  FadeIn(*s_instance->m_bgAudioSource, clip, st);
  if (MuteBackground()) s_instance->m_bgAudioSource->mute = true;
}

void VkSound2D::PlayBackgroundMusic() {
  if (s_instance) s_instance->m_bgAudioSource->Play();
}

void VkSound2D::StopBackgroundMusic() {
  if (!s_instance || !s_lastPlayingBgInfo) return;
  AudioSource& source = *s_instance->m_bgAudioSource;
  // The record is read here, so it may be reset below while the fade still runs. Clearing the name
  // at once lets the same music be asked for again during the fade.
  FadeOut(source, *s_lastPlayingBgInfo, [&source] { source.Stop(); });
  s_lastPlayingBgMusicName.clear();
  s_lastPlayingBgInfo.reset();
}

void VkSound2D::PauseBackgroundMusic() {
  if (s_instance) s_instance->m_bgAudioSource->Pause();
}

void VkSound2D::ResumeBackgroundMusic() {
  if (s_instance) s_instance->m_bgAudioSource->UnPause();
}

void VkSound2D::SetBackgroundMusicVolume(float volume) {
  if (s_instance) s_instance->m_bgAudioSource->volume = volume;
}

void VkSound2D::SetBackgroundFade(bool isUseVolume, float volume, float /*frequency*/) {
  if (!s_instance) return Log::Warning("SetBackgroundFade instance is null");
  if (isUseVolume) {
    // Keeps the old volume for RemoveBackgroundFade: ducking from 0.8 to 0.2 stores 0.8.
    s_instance->currentVolume = std::exchange(s_instance->m_bgAudioSource->volume, volume);
  } else {
    auto& filter = s_instance->GetObject().GetOrAdd<AudioLowPassFilter>();
    Tweens::Field(filter, filter.cutoffFrequency, kMuffledCutoff, kMuffleTime);
  }
}

// Undoes whichever of the two effects is present. Taking the stored volume empties it, so a second
// call does not set an outdated one. The filter is removed outright, without a slide back.
void VkSound2D::RemoveBackgroundFade() {
  if (!s_instance) return Log::Warning("RemoveBackgroundFade instance is null");
  if (const auto volume = std::exchange(s_instance->currentVolume, {})) SetBackgroundMusicVolume(*volume);
  if (auto* filter = s_instance->GetObject().Get<AudioLowPassFilter>()) filter->Destroy();
}

}  // namespace nayvo
