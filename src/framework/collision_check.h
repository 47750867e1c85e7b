#pragma once

#include "framework/contact_relay.h"

namespace nayvo {

/// Hands an object's collisions to callbacks.
class CollisionCheck : public ContactRelay<const Collision&> {
 public:
  /// Replaces all three callbacks of the object's check, adding one if need be. Null when there is no object.
  static CollisionCheck* RegistCollision(Object* child, Call enterCall, Call stayCall = {}, Call exitCall = {}) {
    return Bind<CollisionCheck>(child, enterCall, stayCall, exitCall);
  }

  void OnCollisionEnter(const Collision& collision) override { Run(enterCall, collision); }
  void OnCollisionStay(const Collision& collision) override { Run(stayCall, collision); }
  void OnCollisionExit(const Collision& collision) override { Run(exitCall, collision); }
};

}  // namespace nayvo
