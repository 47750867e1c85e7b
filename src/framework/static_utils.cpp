#include "framework/static_utils.h"

namespace nayvo {
namespace {

Routine CallInRealTime(float seconds, Action action) {
  if (seconds > 0) co_await RealSeconds(seconds);
  if (action) action();
}

Routine CallCounting(float delay, float duration, int count, std::function<void(int)> action) {
  co_await Seconds(delay);
  for (int i = 1; i <= count; ++i) {
    action(i);
    co_await Seconds(duration);
  }
}

}  // namespace

RoutineHandle StaticUtils::DelayToDo(Component& owner, float delayTime, Action action, bool ignoreTimeScale) {
  if (ignoreTimeScale) return owner.Start(CallInRealTime(delayTime, std::move(action)));
  return owner.After(delayTime, std::move(action));
}

RoutineHandle StaticUtils::RepeatToDo(Component& owner, float delay, float duration, int repeatCnt,
                                      std::function<void(int)> action) {
  return owner.Start(CallCounting(delay, duration, repeatCnt, std::move(action)));
}

}  // namespace nayvo
