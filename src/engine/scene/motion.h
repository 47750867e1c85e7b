#pragma once

#include "engine/scene/object.h"
#include "engine/time/tween.h"

/// Tweens of an object's pose. Each starts from wherever the object is when its delay ends, and targets the object.
namespace nayvo::Motion {

enum class Axis { X, Y, Z };

enum class Turn {
  /// The shortest way to the rotation that the angles give.
  Shortest,
  /// Each angle as a plain number, so 360 is a whole turn.
  Full,
};

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
/// Leaves the other two coordinates to whatever else moves them.
Tween MoveLocal(Object& object, Axis axis, float to, float seconds);
Tween Rotate(Object& object, Vec3 degrees, float seconds);
Tween RotateLocal(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween Scale(Object& object, Vec3 to, float seconds);
Tween LookAt(Object& object, Vec3 point, float seconds);
/// Jolts by up to `strength` on each axis, `jolts` times a second, fading out and ending where it began.
Tween ShakePosition(Object& object, Vec3 strength, float seconds, float jolts = 10);
Tween ShakeRotation(Object& object, Vec3 degrees, float seconds, float jolts = 10);

}  // namespace nayvo::Motion
