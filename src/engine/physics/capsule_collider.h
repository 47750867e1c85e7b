#pragma once

#include "engine/physics/collider.h"

namespace nayvo {

/// A capsule along the y axis of its object.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;

  Bounds LocalBounds() const override;

 private:
  void Load(const Fields& fields) override;
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

}  // namespace nayvo
