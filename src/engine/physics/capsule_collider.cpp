/*
 * Gives a capsule's bounds and its Bullet shape, both falling back to a sphere when the height is
 * below two radii.
 */
#include "engine/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(CapsuleCollider);

void CapsuleCollider::Load(const Fields& fields) {
  Collider::Load(fields);
  fields.Read("radius", radius);
  fields.Read("height", height);
}

Bounds CapsuleCollider::LocalBounds() const {
  const Vec3 reach(radius, std::max(radius, height / 2), radius);
  return {center - reach, center + reach};
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
  const Vec3 size = glm::abs(scale);
  const float worldRadius = radius * std::max(size.x, size.z);
  // Bullet's height leaves out the round ends: radius 0.5 and height 2 at scale 1 give 1.
  return std::make_shared<btCapsuleShape>(worldRadius, std::max(0.f, height * size.y - 2 * worldRadius));
}

}  // namespace nayvo
