#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace nayvo {

/// Steps that belong to a component: they are dropped when its object is hidden or destroyed.
class StaticUtils {
 public:
  /// In scaled time the action never runs before the next frame; in real time a delay of 0 runs it at once.
  static RoutineHandle DelayToDo(Component& owner, float delayTime, Action action, bool ignoreTimeScale = false);
  /// After `delay`, calls the action with 1 to `repeatCnt`, `duration` seconds apart.
  static RoutineHandle RepeatToDo(Component& owner, float delay, float duration, int repeatCnt,
                                  std::function<void(int)> action);

  static bool IsNullOrEntry(std::string_view text) { return text.empty(); }
};

}  // namespace nayvo
