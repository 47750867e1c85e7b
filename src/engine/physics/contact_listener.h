#pragma once

#include "engine/physics/collider.h"

namespace nayvo {

/// A touch between two solid colliders, as one of them feels it.
struct Collision {
  /// The other collider, and its object.
  Handle<Collider> collider;
  Handle<Object> object;
  Vec3 point{0};
  /// Points away from the other collider.
  Vec3 normal{0};
};

/// A component that hears of the contacts of its object's colliders, or of all the colliders of its object's RigidBody.
///
/// Both sides are told, after the physics step, so a listener may change the scene freely. "Stay" comes once a step,
/// for collisions only while some body is in motion. No exit is reported for a collider that was destroyed.
class ContactListener : public Component {
 public:
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace nayvo
