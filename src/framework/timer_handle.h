#pragma once

#include <memory>
#include <vector>

#include "framework/timer.h"

namespace nayvo {

inline namespace MiniFramework {

/// The frame timers, which Persistence ticks in scaled time. They outlive scenes, but end with their owner.
class TimerHandle {
 public:
  /// Drops every timer.
  static void Init() { Ins().timers_.clear(); }
  static TimerHandle& Ins();

  /// Fires `onUpdate` with the elapsed time every `duration` seconds, `loopTimes` times (0 for ever), and then
  /// `onFinish`. Null when both are missing. The pointer is good until the timer ends.
  Timer* Add(float duration, unsigned loopTimes, Action onFinish, std::function<void(float)> onUpdate = {},
             const Tracked* owner = nullptr);
  void Remove(const Timer* timer);
  /// Removes all timers of one owner: see Timer::HashOf.
  void Remove(std::intptr_t hashCode);

  /// Ticks the timers, newest first. One that is added meanwhile waits for the next pass.
  void UpdateTimes(float deltaTime);

 private:
  void RemoveIf(const std::function<bool(const Timer&)>& matches);

  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace MiniFramework

}  // namespace nayvo
