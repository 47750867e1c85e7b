#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/time/tween.h"
#include "host/sound/sound_base_info.h"

namespace nayvo {

/// The sound mixer: one looping music, and effects that are known by id. The app host adds it; until then nothing
/// plays. An id that is unknown or out of date is ignored, and a play that does not happen answers `kNoEffect`.
class VkSound2D : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;
  using OnMuteDelegate = Signal<bool>;

  struct PlayingEffectInfo {
    Handle<AudioSource> Source;
    /// In real time.
    double StartTime = 0;
    /// The source is kept for later effects.
    bool IsInPool = false;
    int KeyEffectId = 0;
    bool IsPause = false;
    SoundBaseInfo SoundInfo;
  };

  static constexpr int kNoEffect = -1;
  static constexpr size_t EFFECT_SOURCE_POOL_SIZE = 2;
  /// A source is not taken for idle until this many seconds after its start.
  static constexpr double EFFECT_MIN_PLAY_TIME = 0.1;
  static constexpr const char* audioClipPathPrefix = "Audio/";

  /// Clips come straight from the packaged resources, never from an asset bundle.
  static inline bool isLoadFromResources = false;
  static inline OnMuteDelegate OnMuteCallback;

  // Music. Asking for the music that already plays does nothing.

  static void PlayBackground(const SoundBaseInfo& st);
  static Routine PlayBackgroundAsync(SoundBaseInfo st);
  static void PlayBackgroundMusic(const std::string& audioClip, const SoundBaseInfo& st);
  static void PlayBackgroundMusic(const Clip& clip, const SoundBaseInfo& st);
  static void PlayBackgroundMusic();
  /// Fades out. Music that is started meanwhile cancels the stop.
  static void StopBackgroundMusic();
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();
  static void SetBackgroundMusicVolume(float volume);
  /// Ducks the music to `volume`, or muffles it. The muffle has a cutoff of its own and ignores `frequency`.
  static void SetBackgroundFade(bool isUseVolume, float volume, float frequency);
  static void RemoveBackgroundFade();

  // Effects

  static int PlayEffect(const Clip& clip, const std::optional<SoundBaseInfo>& st = {});
  static int PlayEffect(const std::string& audioClip, const std::optional<SoundBaseInfo>& st = {});
  /// Without an id, a delay or a fade.
  static void PlayEffectOneShot(const Clip& clip, const SoundBaseInfo& st);
  static void PlayEffectOneShot(const std::string& audioClip, const SoundBaseInfo& st);

  /// Plays a variant of the record, by `index` or else by its play mode, and honours its mutex lists.
  static int PlaySoundEffect(const SoundBaseInfo& st, bool bOneShot, int index);
  static int PlaySoundEffect(const SoundBaseInfo& st, int index = -1) { return PlaySoundEffect(st, false, index); }
  static void PlaySoundEffectOneShot(const SoundBaseInfo& st) { PlaySoundEffect(st, true, -1); }
  static Routine PlaySoundEffectAsync(SoundBaseInfo st, int index = -1);

  static void StopEffect(int effectId, bool IsImmediate);
  static void StopAllEffect(bool isImmediate);
  static bool IsPlaying(int effectId);
  static void PauseEffect(int effectId);
  /// An effect that has ended starts again.
  static void ResumeEffect(int effectId);
  static const PlayingEffectInfo* FindEffect(int effectId) { return QueryEffect(effectId); }

  // A key stands for the last effect that `PlaySoundEffect` started for that record.
  static void StopSoundEffect(int soundId) { StopEffect(soundId, true); }
  static void StopSoundEffect(const std::string& soundKey) { StopSoundEffect(IdOf(soundKey)); }
  static bool IsPlaySoundEffect(int soundId) { return IsPlaying(soundId); }
  static bool IsPlaySoundEffect(const std::string& soundKey) { return IsPlaying(IdOf(soundKey)); }
  static void PauseEffect(const std::string& soundKey) { PauseEffect(IdOf(soundKey)); }
  static void ResumeEffect(const std::string& soundKey) { ResumeEffect(IdOf(soundKey)); }
  static const PlayingEffectInfo* GetAudioInfo(const std::string& soundKey) { return FindEffect(IdOf(soundKey)); }

  /// Plays on the object's source of that index, or on a new one, fading with distance. The mute switch does not apply.
  static void PlaySoundEffect3D(Object& object, const SoundBaseInfo& st, float minDis, float maxDis,
                                int audioSourceIndex);
  /// -1 stops all the object's sources.
  static void StopSoundEffect3D(Object& object, int audioSourceIndex);

  // Clips: from the language's folder first, then from the common one. Null when neither has it.

  static Clip LoadAudioClip(const std::string& audioClipName);
  /// Calls back once the clip is decoded.
  static Routine LoadAudioClip(std::string audioClipName, std::function<void(Clip)> onLoaded);
  /// From the asset bundles only; null also while they are not ready.
  static Clip TryLoadAudioClip(const std::string& audioClipName);
  /// As `LoadAudioClip`, with a warning that names both paths when the clip is missing.
  static Clip LoadEffectClip(const std::string& audioClipName, bool packagedOnly = false);

  // The saved mute switches: everything, new effects, the music.

  static bool Mute();
  static void SetMute(bool isMute);
  static bool MuteSoundEffect();
  static void SetMuteSoundEffect(bool isMute);
  static bool MuteBackground();
  static void SetMuteBackground(bool isMute);

  static void CreateAudioListener();
  static void RemoveAudioListener();

  /// Linear for an id outside 2 to 7.
  static Ease GetEase(int id);
  static Ease GetFadeInEaseCurve(const SoundBaseInfo& st) { return GetEase(st.FadeInCurveId); }
  static Ease GetFadeOutEaseCurve(const SoundBaseInfo& st) { return GetEase(st.FadeOutCurveId); }
  static SoundBaseInfo CheckOrSetDefault(const std::optional<SoundBaseInfo>& st) {
    return st.value_or(SoundBaseInfo{.Volume = 1});
  }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  static Clip LoadNamedClip(const std::string& name);
  static void SwapClip(AudioSource& source, const Clip& clip);
  static void FadeIn(AudioSource& source, const Clip& clip, const SoundBaseInfo& st);
  static void FadeOut(AudioSource& source, const SoundBaseInfo& st, Action then);
  static int IdOf(const std::string& soundKey);
  static PlayingEffectInfo* QueryEffect(int effectId);
  int PlayNewEffect(const Clip& clip, const SoundBaseInfo& st);
  void DoStopEffect(int effectId);
  void DoStopAllEffect(bool isImmediate);
  void CheckEffectAudioSource();

  static inline Handle<VkSound2D> s_instance;
  Handle<AudioListener> m_audioListener;
  Handle<AudioSource> m_bgAudioSource;
  /// The music's volume before it was ducked.
  std::optional<float> currentVolume;
  int m_lastEffectId = 1024;
  std::map<int, PlayingEffectInfo> m_allEffectDict;
};

}  // namespace nayvo
