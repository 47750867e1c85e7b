/*
 * Holds the timers in one shared list and ticks them from a copy, so that callbacks may add or
 * remove timers during a pass. Removal marks a timer as over before erasing it, and a pass ends by
 * clearing out those that are over.
 */
#include "framework/timer_handle.h"

#include <ranges>

#include "engine/core/log.h"

namespace nayvo {

TimerHandle& TimerHandle::Ins() {
  static TimerHandle handler;
  return handler;
}

Timer* TimerHandle::Add(float duration, unsigned loopTimes, Action onFinish, std::function<void(float)> onUpdate,
                        const Tracked* owner) {
  if (!onFinish && !onUpdate) {
    Log::Warning("计时器不允许没有任何回调！");
    return nullptr;
  }
  timers_.push_back(std::make_shared<Timer>(duration, loopTimes, std::move(onFinish), std::move(onUpdate), owner));
  return timers_.back().get();
}

void TimerHandle::Remove(const Timer* timer) {
  RemoveIf([timer](const Timer& other) { return &other == timer; });
}

void TimerHandle::Remove(std::intptr_t hashCode) {
  RemoveIf([hashCode](const Timer& timer) { return timer.hashCode() == hashCode; });
}

void TimerHandle::RemoveIf(const std::function<bool(const Timer&)>& matches) {
  // The mark stops a pass that is under way from ticking them.
  for (const auto& timer : timers_) timer->over_ |= matches(*timer);
  // This also drops timers that ran out or lost their owner, whether or not they matched.
  std::erase_if(timers_, [](const auto& timer) { return timer->IsOver(); });
}

void TimerHandle::UpdateTimes(float deltaTime) {
  // The copied shared pointers keep a timer alive while its own callback removes it.
  const std::vector<std::shared_ptr<Timer>> pass = timers_;
  for (const auto& timer : pass | std::views::reverse) {
    if (!timer->IsOver()) timer->Tick(deltaTime);
  }
  RemoveIf(&Timer::IsOver);
}

}  // namespace nayvo
