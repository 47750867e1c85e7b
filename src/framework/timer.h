#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/signal.h"

namespace nayvo {

inline namespace MiniFramework {

/// A repeating timer, made and ticked by TimerHandle.
class Timer {
 public:
  Timer(float duration, unsigned loopTimes, Action onFinish, std::function<void(float)> onUpdate, const Tracked* owner);

  /// The key of an owner's timers; 0 for none.
  static std::intptr_t HashOf(const Tracked* owner) { return reinterpret_cast<std::intptr_t>(owner); }
  std::intptr_t hashCode() const { return HashOf(owner_); }

  /// Puts off the first fire. The elapsed time that the timer reports does not count it.
  Timer* SetDelay(float delay);

 private:
  friend class TimerHandle;

  /// Fires at most once, so a long frame is caught up over the next ones.
  void Tick(float deTime);
  bool IsOver() const { return over_ || owner_.IsStale(); }

  Owner owner_;
  float duration_;
  unsigned loopCnt_;
  unsigned totalCnt_ = 0;
  float totalTime_ = 0;
  float nextTime_;
  float delay_ = 0;
  Action onFinish_;
  std::function<void(float)> onUpdate_;
  bool over_ = false;
};

}  // namespace MiniFramework

}  // namespace nayvo
