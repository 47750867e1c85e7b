#pragma once

#include <string>

namespace nayvo {

inline namespace TORVANE {

/// How one sound is played. Times are in seconds.
struct SoundBaseInfo {
  std::string Key{};
  std::string Category{};
  /// Clip names joined by ':'; a play picks one.
  std::string Name{};
  /// How an effect picks: "NoRepetitionRandom", "NormalRandom", or in turn for anything else.
  std::string PlayMode{};
  float Duration = 0;
  float Delay = 0;
  bool IsLoop = false;
  /// Keys joined by ',': while one of them plays, this effect is refused.
  std::string MutexSoundID{};
  /// Keys joined by ',': they are stopped before this effect plays.
  std::string MutexAndStopSoundID{};
  float Volume = 0;
  /// See `VkSound2D::GetEase`.
  int FadeInCurveId = 0;
  int FadeOutCurveId = 0;
  float FadeInTime = 0;
  float FadeOutTime = 0;
  float PitchMin = 0;
  float PitchMax = 0;
};

}  // namespace TORVANE

}  // namespace nayvo
