/*
 * Builds the tweens that change an object's pose. Most functions here pick a getter, a setter and
 * a target, and Towards or Shake wraps them in a deferred tween. That works in two stages: an
 * outer function reads the starting pose, and the inner one it returns sets the pose for a given
 * progress.
 */
#include "engine/scene/motion.h"

#include "engine/time/random.h"

namespace nayvo::Motion {
namespace {

// Returning the target itself at 1 keeps rounding out of the final value.
Vec3 Between(Vec3 from, Vec3 to, float t) { return t == 1 ? to : Lerp(from, to, t); }
Quat Between(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

template <class T>
Tween Towards(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
  return Tweens::Deferred(object, seconds, [=, &object] {
    return [=, &object, from = (object.*get)()](float t) { (object.*set)(Between(from, to, t)); };
  });
}

Tween Shake(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 strength, float seconds,
            float jolts) {
  // At least two pieces, so that one offset lies between the two zero ends. Half a second at 10
  // jolts gives 5 pieces and 6 offsets, the first and last of them zero.
  const int count = std::max(2, static_cast<int>(seconds * jolts));
  std::vector<Vec3> offsets(count + 1, Vec3(0));
  for (int i = 1; i < count; ++i) {
    // The sign alternates while the size shrinks: with 5 pieces the swings are 1, -0.8, 0.6 and
    // -0.4.
    const float swing = (i % 2 ? 1.f : -1.f) * (1 - static_cast<float>(i - 1) / count);
    // X and Z keep the sign of the swing and so go back and forth, while Y may go either way each
    // time.
    offsets[i] = strength * swing * Vec3{Random::Range(0.5f, 1.f), Random::Range(-1.f, 1.f), Random::Range(0.5f, 1.f)};
  }
  const auto begin = [=, &object] {
    return [=, &object, rest = (object.*get)()](float t) {
      // With 5 pieces, a progress of 0.5 is halfway from offset 2 to offset 3. At 1 the clamp
      // keeps the last piece, which ends on the zero offset.
      const int i = std::clamp(static_cast<int>(t * count), 0, count - 1);
      (object.*set)(rest + Between(offsets[i], offsets[i + 1], Eased(Ease::InOutSine, t * count - i)));
    };
  };
  // Each piece is eased on its own, so the whole runs evenly; another ease would crowd the jolts
  // together.
  return Tweens::Deferred(object, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) {
  return Towards(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
  return Towards(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween MoveLocal(Object& object, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  return Tweens::Deferred(object, seconds, [=, &object] {
    return [=, &object, from = object.LocalPosition()[index]](float t) {
      // Read afresh at each step, so changes that others make to the other two axes survive.
      Vec3 position = object.LocalPosition();
      position[index] = t == 1 ? to : Lerp(from, to, t);
      object.SetLocalPosition(position);
    };
  });
}

Tween Rotate(Object& object, Vec3 degrees, float seconds) {
  return Towards(object, &Object::Rotation, &Object::SetRotation, FromEuler(degrees), seconds);
}

Tween RotateLocal(Object& object, Vec3 degrees, float seconds, Turn turn) {
  // From 0 to 360 degrees, plain angles pass through 180 on the way. As quaternions both ends are
  // the same rotation and nothing would turn.
  if (turn == Turn::Full) return Towards(object, &Object::LocalEuler, &Object::SetLocalEuler, degrees, seconds);
  return Towards(object, &Object::LocalRotation, &Object::SetLocalRotation, FromEuler(degrees), seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return Towards(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween LookAt(Object& object, Vec3 point, float seconds) {
  // The target rotation is worked out at the call, from where the object is now. Moving the object
  // later does not change it.
  return Towards(object, &Object::Rotation, &Object::SetRotation, LookRotation(point - object.Position()), seconds);
}

Tween ShakePosition(Object& object, Vec3 strength, float seconds, float jolts) {
  return Shake(object, &Object::LocalPosition, &Object::SetLocalPosition, strength, seconds, jolts);
}

Tween ShakeRotation(Object& object, Vec3 degrees, float seconds, float jolts) {
  return Shake(object, &Object::LocalEuler, &Object::SetLocalEuler, degrees, seconds, jolts);
}

}  // namespace nayvo::Motion
