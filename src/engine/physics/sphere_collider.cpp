/*
 * Gives a ball its bounding box and its Bullet shape from one radius.
 */
#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(SphereCollider);

void SphereCollider::Load(const Fields& fields) {
  Collider::Load(fields);
  fields.Read("radius", radius);
}

Bounds SphereCollider::LocalBounds() const { return {center - radius, center + radius}; }

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  // A mirrored axis must not count as small: radius 0.5 at scale (1, -3, 2) gives 1.5.
  const Vec3 size = glm::abs(scale);
  return std::make_shared<btSphereShape>(radius * std::max({size.x, size.y, size.z}));
}

}  // namespace nayvo
