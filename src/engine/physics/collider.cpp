/*
 * Keeps the list of running colliders and, for each collider, a cached shape, pose and world box.
 * Place refreshes that cache when asked, so a moved object costs nothing here until its place is
 * wanted.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/running_list.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

/// A thing that pops into view starts at scale zero, where no shape can be made.
constexpr float kSmallestScale = 1e-4f;
/// Turning an object disturbs its world scale by rounding, which must not count as a new size.
constexpr float kScaleTolerance = 1e-4f;

Vec3 UsableScale(Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    // A tiny negative scale turns positive here.
    if (std::abs(scale[axis]) < kSmallestScale) scale[axis] = kSmallestScale;
  }
  return scale;
}

}  // namespace

const std::vector<Collider*>& Collider::All() { return RunningList<Collider>(); }
void Collider::OnEnabled() { RunningList<Collider>().push_back(this); }
void Collider::OnDisabled() { std::erase(RunningList<Collider>(), this); }

void Collider::Load(const Fields& fields) {
  fields.Read("isTrigger", isTrigger);
  fields.Read("center", center);
}

RigidBody* Collider::Body() const {
  RigidBody* body = GetObject().GetInParents<RigidBody>();
  // When the body found is not running the answer is null; the search does not go on to one
  // further up.
  return body && body->IsRunning() ? body : nullptr;
}

const Collider::Placed& Collider::Place() const {
  const Object& object = GetObject();
  const Bounds local = LocalBounds();
  const bool resized = !placed_.shape || local.min != localBounds_.min || local.max != localBounds_.max;
  // Compares exactly: any change of the matrix renews the pose and bounds, though not always the
  // shape.
  if (!resized && object.WorldMatrix() == matrix_) return placed_;

  const Vec3 scale = UsableScale(object.WorldScale());
  // The tolerance is relative and measured against the scale that the shape was made with, so
  // small drifts cannot add up unseen.
  if (resized || glm::distance(scale, scale_) > kScaleTolerance * glm::length(scale)) {
    placed_.shape = MakeShape(scale);
    scale_ = scale;
    localBounds_ = local;
  }
  matrix_ = object.WorldMatrix();
  placed_.position = object.ToWorld(center);
  placed_.rotation = object.Rotation();
  btVector3 min, max;
  placed_.shape->getAabb(PoseOf(placed_), min, max);
  placed_.bounds = {FromBullet(min), FromBullet(max)};
  return placed_;
}

}  // namespace nayvo
