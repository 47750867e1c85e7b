#pragma once

#include "engine/physics/collider.h"

namespace nayvo {

/// A ball, which stays round: it grows with the largest axis of its scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  Bounds LocalBounds() const override;

 private:
  void Load(const Fields& fields) override;
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

}  // namespace nayvo
