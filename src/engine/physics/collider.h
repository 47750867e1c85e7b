#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

class btCollisionShape;

namespace nayvo {

class RigidBody;

/// A shape that rays hit and bodies touch while the component is running. It follows its object's pose and scale, and
/// belongs to the nearest RigidBody at or above that object, if there is one.
class Collider : public Component {
 public:
  /// A trigger stops nothing; it reports the rigid bodies that come and go.
  bool isTrigger = false;
  Vec3 center{0};

  /// The running colliders, in the order they started.
  static const std::vector<Collider*>& All();

  /// The running body that it belongs to, or null.
  RigidBody* Body() const;
  /// The box around the shape, in the object's space and in the world.
  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const { return Place().bounds; }

  /// The shape as it stands in the world, for the engine's own use.
  struct Placed {
    /// Replaced by a new one whenever the size changes.
    std::shared_ptr<btCollisionShape> shape;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Bounds bounds;
  };
  const Placed& Place() const;

 protected:
  void Load(const Fields& fields) override;
  /// Makes the shape around the origin. No axis of `scale` is zero, but one may be negative.
  virtual std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
  /// For a change of shape that LocalBounds does not show.
  void ForgetShape() { placed_.shape = nullptr; }

 private:
  void OnEnabled() final;
  void OnDisabled() final;

  mutable Placed placed_;
  // What `placed_` was made from.
  mutable Mat4 matrix_{1};
  mutable Vec3 scale_{1};
  mutable Bounds localBounds_;
};

}  // namespace nayvo
