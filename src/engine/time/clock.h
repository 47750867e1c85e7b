#pragma once

#include <cstdint>

namespace nayvo {

/// The one source of time. It follows the machine until it is put on a fixed step, which makes a run repeat exactly.
class Clock {
 public:
  /// The length of a physics step, in scaled seconds.
  static constexpr float kPhysicsStep = 0.02f;

  /// Scaled seconds that this frame covers, and since the start.
  static float Delta();
  static double Time();
  /// The same without the time scale.
  static float UnscaledDelta();
  static double UnscaledTime();
  /// Seconds since the start as of this very moment, pauses included.
  static double RealTime();
  /// Seconds since 1970 in UTC.
  static double Wall();
  /// Seconds that local time is ahead of UTC.
  static int UtcOffset();
  static int64_t Frame();

  static float TimeScale();
  /// Ignores a negative or non-finite scale.
  static void SetTimeScale(float scale);

  /// From now on every frame lasts `step` seconds, and real and wall time advance with the frames only.
  static void UseFixedStep(double step);
  static bool IsFixedStep();
  static void SetWall(double secondsSince1970);
  /// Lets real and wall time pass between two frames, as a stay in the background does.
  static void Skip(double seconds);

  /// Begins a frame. The frame loop calls it.
  static void Tick();
};

}  // namespace nayvo
