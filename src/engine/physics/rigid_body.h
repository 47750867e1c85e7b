#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace nayvo {

/// Lets gravity and contacts move an object, with the colliders at and below it as its shape; without a solid collider
/// it stays put. Setting the object's pose moves the body there. Only a body sets triggers off.
///
/// The mass, the grip, the damping and where its colliders sit on it are read when the body first moves.
class RigidBody : public Component {
 public:
  /// Moved by the game alone: it pushes others and enters triggers, but nothing pushes it.
  bool isKinematic = false;
  float mass = 1;
  float friction = 0.6f;
  /// From 0, which lands dead, to 1, which bounces back at full speed.
  float bounciness = 0;
  /// The part of its speed, and of its spin, that it loses in a second.
  float drag = 0;
  float angularDrag = 0.3f;

  /// In metres a second.
  Vec3 velocity{0};

  /// The running bodies, in the order they started.
  static const std::vector<RigidBody*>& All();

  /// An instant change of momentum, through the centre of mass.
  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nayvo
