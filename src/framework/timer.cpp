/*
 * Adds up frame time, calls back each time the total reaches the next multiple of the duration,
 * and finishes after the last loop.
 */
#include "framework/timer.h"

#include <algorithm>
#include <utility>

namespace nayvo {

Timer::Timer(float duration, unsigned loopTimes, Action onFinish, std::function<void(float)> onUpdate,
             const Tracked* owner)
    : owner_(owner),
      duration_(duration),
      loopCnt_(loopTimes),
      nextTime_(duration),
      onFinish_(std::move(onFinish)),
      onUpdate_(std::move(onUpdate)) {}

Timer* Timer::SetDelay(float delay) {
  delay_ = std::max(delay, 0.f);
  return this;
}

void Timer::Tick(float deTime) {
  totalTime_ += deTime;
  if (totalTime_ < nextTime_ + delay_) return;
  // The delay leaves the total at the first fire: with a duration of 2 and a delay of 1, that
  // comes at 3 and sets the total to 2.
  totalTime_ -= std::exchange(delay_, 0.f);
  if (onUpdate_) Guarded([this] { onUpdate_(totalTime_); });
  ++totalCnt_;
  nextTime_ = duration_ * static_cast<float>(totalCnt_ + 1);
  if (loopCnt_ == 0 || totalCnt_ < loopCnt_) return;
  // The update callback may have removed this timer or ended its owner, so this asks again.
  if (onFinish_ && !IsOver()) Guarded(onFinish_);
  over_ = true;
}

}  // namespace nayvo
