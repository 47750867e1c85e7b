#pragma once

#include <string>

namespace nayvo {

/// The player's sound and haptics settings, and the state of the background music. Every setting starts on.
class Voice {
 public:
  static constexpr const char* voice = "GameSetting_voice";
  static constexpr const char* music = "GameSetting_music";
  static constexpr const char* vibrator = "GameSetting_vibrator";
  static constexpr const char* touchFeedback = "GameSetting_touchFeedback";

  /// The sound key of the current music.
  static inline std::string BgMusicName = "BGM:bg";
  /// Music has been started, though it may be paused.
  static inline bool IsPlayingBackMusic = false;
  static inline bool IsPauseBackMusic = false;

  static bool GetVoice();
  static bool GetMusic();
  static bool GetVibrator();
  static bool GetTouchFeedback();

  static void SetVoice(bool able);
  /// With `DoMusic` the music also starts or pauses at once.
  static void SetMusic(bool able, bool DoMusic);
  static void SetVibrator(bool able);
  /// Turning it on gives one sample pulse.
  static void SetTouchFeedback(bool able);

  /// Makes the sound key the music and starts it. Does nothing while music is off.
  static void PlayNewBgMusic(const std::string& key);
  /// Starts or resumes the music. Does nothing while music is off.
  static void PlayBgMusic();
  static void PauseBackMusic();
};

}  // namespace nayvo
