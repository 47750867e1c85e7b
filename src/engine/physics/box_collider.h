#pragma once

#include "engine/physics/collider.h"

namespace nayvo {

/// A box. In a template, `"fit": true` takes its centre and size from the meshes at and below the object.
class BoxCollider : public Collider {
 public:
  Vec3 size{1};

  Bounds LocalBounds() const override;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

  bool fit_ = false;
};

}  // namespace nayvo
