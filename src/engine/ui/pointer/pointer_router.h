#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

/// Turns the frame's Input into events for the UI and for objects with colliders.
class PointerRouter {
 public:
  /// The object that a press at this screen point would go to; null where nothing handles one, or something covers it.
  static Object* PressTargetAt(Vec2 screenPoint);
  static Object* Selected();

  /// The frame loop calls it.
  static void Step();
};

}  // namespace nayvo
