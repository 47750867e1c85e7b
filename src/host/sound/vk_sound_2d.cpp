/*
 * Holds what the mixer's music and effects share: finding clips, the saved mute switches, the
 * audio listener and the fades. OnCreated makes the first component the instance that the static
 * methods work through, and gives it a listener and the looping music source. Clips are looked up
 * through FindClip, which tries two folders in turn. Music and effects with an id then start
 * through FadeIn, and a gradual stop goes through FadeOut.
 */
#include "host/sound/vk_sound_2d.h"

#include "assets/resources_manager.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "host/settings/setting_reader.h"

namespace nayvo {
namespace {

// The switches are saved under these names, so renaming one loses the player's stored choice.
constexpr const char* kMuteKey = "isSound2DMute";
constexpr const char* kMuteEffectsKey = "isSound2DMuteSoundEffect";
constexpr const char* kMuteMusicKey = "isSound2DMuteBackground";
constexpr float kCleanUpInterval = 1;

void SaveSwitch(const char* key, bool on) {
  Preferences::SetInt(key, on ? 1 : 0);
  Preferences::Save();
}

/// These two switches are asked at every sound, so they are read from the store only once.
std::optional<bool> muteSoundEffect;
std::optional<bool> muteBackground;

// Fills the cache on first use; a stored value other than 1 counts as off. The setters write the
// cache as well as the store, which keeps the two in step.
bool CachedSwitch(std::optional<bool>& cache, const char* key) {
  if (!cache) cache = Preferences::GetInt(key) == 1;
  return *cache;
}

/// Fixed by the first clip that is loaded.
const std::string& LanguageFolder() {
  // Built once, for example as "Audio/Chinese/", so a later change of language does not reach it.
  // If Required throws, the static stays unset and the next call tries again.
  static const std::string s_localization_audio_path =
      VkSound2D::audioClipPathPrefix + SettingReader::LanguageName() + "/";
  return s_localization_audio_path;
}

// With the language "Chinese", the name "click" is tried as "Audio/Chinese/click" and then as
// "Audio/click". The loader is a parameter so that each source of clips follows the same order.
VkSound2D::Clip FindClip(VkSound2D::Clip (*load)(std::string_view), const std::string& name) {
  const VkSound2D::Clip localised = load(LanguageFolder() + name);
  return localised ? localised : load(VkSound2D::audioClipPathPrefix + name);
}

}  // namespace

void VkSound2D::OnCreated() {
  // The first component wins; a later one leaves before it adds a listener or a source.
  if (s_instance) return;
  // Must come before CreateAudioListener, which does nothing while the instance is unset.
  s_instance = this;
  Scene::KeepAcrossLoads(GetObject());
  CreateAudioListener();
  AudioListener::SetVolume(Mute() ? 0 : 1);
  m_bgAudioSource = GetObject().Add<AudioSource>();
  m_bgAudioSource->loop = true;
  m_bgAudioSource->mute = MuteBackground();
}

void VkSound2D::OnFirstFrame() {
  Repeat(kCleanUpInterval, kCleanUpInterval, [this] { CheckEffectAudioSource(); });
}

VkSound2D::Clip VkSound2D::LoadAudioClip(const std::string& audioClipName) {
  return FindClip(isLoadFromResources ? Resources::Load<AudioClip> : ResourcesManager::Load<AudioClip>, audioClipName);
}

VkSound2D::Clip VkSound2D::TryLoadAudioClip(const std::string& audioClipName) {
  return FindClip(ResourcesManager::TryLoad<AudioClip>, audioClipName);
}

// The name is taken by value because the coroutine can outlive the caller's string.
Routine VkSound2D::LoadAudioClip(std::string audioClipName, std::function<void(Clip)> onLoaded) {
  const Clip clip = LoadAudioClip(audioClipName);
  // A null clip skips the loading and the wait, so the callback gets the null at once. The wait
  // ends on any state but Loading, so the callback must not take the clip's state for granted.
  if (clip && clip->LoadState() != AudioDataLoadState::Loaded) {
    clip->LoadAudioData();
    const bool loading = clip->LoadState() == AudioDataLoadState::Loading;
    Log::Info("Try Loading Data: {}  name: {}", loading ? "Loading" : "Loaded", audioClipName);
  }
  while (clip && clip->LoadState() == AudioDataLoadState::Loading) co_await NextFrame();
  onLoaded(clip);
}

VkSound2D::Clip VkSound2D::LoadEffectClip(const std::string& audioClipName, bool packagedOnly) {
  const Clip clip = packagedOnly ? FindClip(Resources::Load<AudioClip>, audioClipName) : LoadAudioClip(audioClipName);
  if (!clip) Log::Warning("未找到  Audio Clip :{0}{2} 和 {1}{2}", LanguageFolder(), audioClipPathPrefix, audioClipName);
  return clip;
}

VkSound2D::Clip VkSound2D::LoadNamedClip(const std::string& name) {
  const Clip clip = LoadAudioClip(name);
  if (!clip) Log::Warning("VkSound2D: not found audio clip {}", name);
  return clip;
}

bool VkSound2D::Mute() { return Preferences::GetInt(kMuteKey) == 1; }
bool VkSound2D::MuteSoundEffect() { return CachedSwitch(muteSoundEffect, kMuteEffectsKey); }
bool VkSound2D::MuteBackground() { return CachedSwitch(muteBackground, kMuteMusicKey); }

// The listener's volume silences everything at once and leaves each source's own volume alone. The
// signal comes last, so its receivers already find the new state saved.
void VkSound2D::SetMute(bool isMute) {
  SaveSwitch(kMuteKey, isMute);
  AudioListener::SetVolume(isMute ? 0 : 1);
  OnMuteCallback.Emit(isMute);
}

// PlayEffect and PlayEffectOneShot ask this switch when a sound starts, so effects that already
// play carry on.
void VkSound2D::SetMuteSoundEffect(bool isMute) {
  muteSoundEffect = isMute;
  SaveSwitch(kMuteEffectsKey, isMute);
}

// The source is muted, not stopped, so switching back needs no new start of the music.
void VkSound2D::SetMuteBackground(bool isMute) {
  muteBackground = isMute;
  SaveSwitch(kMuteMusicKey, isMute);
  if (s_instance) s_instance->m_bgAudioSource->mute = isMute;
}

void VkSound2D::CreateAudioListener() {
  if (s_instance && !s_instance->m_audioListener)
    s_instance->m_audioListener = s_instance->GetObject().Add<AudioListener>();
}

// The handle is emptied before the listener goes, so CreateAudioListener can add a new one later.
void VkSound2D::RemoveAudioListener() {
  if (s_instance && s_instance->m_audioListener) std::exchange(s_instance->m_audioListener, nullptr)->Destroy();
}

Ease VkSound2D::GetEase(int id) {
  switch (id) {
    case 2: return Ease::OutCubic;
    case 3: return Ease::InCubic;
    case 4: return Ease::OutQuint;
    case 5: return Ease::InQuint;
    case 6: return Ease::InOutQuad;
    case 7: return Ease::InOutQuart;
    default: return Ease::Linear;
  }
}

// Frees the decoded data of the clip that is replaced. Setting the same clip again keeps its data,
// so a repeat need not decode it anew.
void VkSound2D::SwapClip(AudioSource& source, const Clip& clip) {
  if (source.clip && source.clip != clip) source.clip->UnloadAudioData();
  source.clip = clip;
}

// Starts the clip after the record's delay and raises the volume from 0, or sets it at once when
// there is no fade time. With Delay 1, FadeInTime 2 and Volume 0.8, the source is silent for the
// first second and reaches 0.8 after three.
void VkSound2D::FadeIn(AudioSource& source, const Clip& clip, const SoundBaseInfo& st) {
  Tweens::KillAll(&source);  // A fade begun for the source's last sound must not stop this one.
  SwapClip(source, clip);
  source.PlayDelayed(st.Delay);
  source.volume = st.FadeInTime > 0 ? 0 : st.Volume;
  if (st.FadeInTime <= 0) return;
  Tweens::Field(source, source.volume, st.Volume, st.FadeInTime).SetEase(GetFadeInEaseCurve(st)).SetDelay(st.Delay);
}

// Falls from the volume the source has now, so a fade-in that is cut short does not jump. That
// fade-in is killed first, or both would write the volume. The source itself is not stopped here:
// that is left to `then`.
void VkSound2D::FadeOut(AudioSource& source, const SoundBaseInfo& st, Action then) {
  Tweens::KillAll(&source);
  Tweens::Field(source, source.volume, 0, st.FadeOutTime).SetEase(GetFadeOutEaseCurve(st)).OnComplete(std::move(then));
}

}  // namespace nayvo
