/*
 * Casts a ray at each collider by itself, without a Bullet world. RaycastAll makes the direction a
 * unit vector, skips unwanted layers and sorts the hits. For each collider, Cast cuts the ray to
 * the collider's box with SpanInside, lets Bullet test that short piece against the shape, and
 * turns the resulting fraction back into a distance along the whole ray.
 */
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"

namespace nayvo {
namespace {

/// Room around a collider's box, so that a ray is cut clear of the surface and a flat shape has a thickness.
constexpr float kClearance = 0.05f;

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;

  // Bullet calls this only for hits nearer than the last, so the final call leaves the nearest
  // triangle. Shapes without triangles leave -1.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  int triangle = -1;
};

/// The distances at which the ray enters and leaves the box. Most colliders are ruled out here, and for the others it
/// makes an endless ray short enough to be cast precisely.
std::optional<std::pair<float, float>> SpanInside(const Bounds& box, const Ray& ray, float maxDistance) {
  // Starting at 0 leaves out whatever lies behind the origin. For a box from 2 to 3 straight
  // ahead, the clearance makes the span 1.95 to 3.05.
  float enter = 0;
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - kClearance - ray.origin[axis];
    const float toMax = box.max[axis] + kClearance - ray.origin[axis];
    const float pace = ray.direction[axis];
    // A ray parallel to these two sides is either between them all the way or never, and dividing
    // by its pace would fail.
    if (pace == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    // The inner min and max sort the two sides, as a ray with a negative direction meets the far
    // one first.
    enter = std::max(enter, std::min(toMin / pace, toMax / pace));
    leave = std::min(leave, std::max(toMin / pace, toMax / pace));
  }
  if (enter >= leave) return std::nullopt;
  return std::pair(enter, leave);
}

std::optional<RaycastHit> Cast(Collider& collider, const Ray& ray, float maxDistance) {
  const Collider::Placed& placed = collider.Place();
  const auto span = SpanInside(placed.bounds, ray, maxDistance);
  if (!span) return std::nullopt;

  const Vec3 from = ray.At(span->first);
  const Vec3 to = ray.At(span->second);
  btCollisionObject target;
  target.setWorldTransform(PoseOf(placed));
  NearestHit nearest(ToBullet(from), ToBullet(to));
  btCollisionWorld::rayTestSingle(ToBullet(from, kNoRotation), ToBullet(to, kNoRotation), &target, placed.shape.get(),
                                  target.getWorldTransform(), nearest);
  // A fraction of 0 means that the ray starts inside the shape, which does not count as a hit.
  if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return std::nullopt;

  RaycastHit hit{.collider = collider, .object = collider.GetObject()};
  // With a span from 2 to 4, a fraction of 0.25 is a distance of 2.5.
  hit.distance = Lerp(span->first, span->second, nearest.m_closestHitFraction);
  hit.point = ray.At(hit.distance);
  hit.normal = glm::normalize(FromBullet(nearest.m_hitNormalWorld));
  const auto* mesh = dynamic_cast<MeshCollider*>(&collider);
  if (mesh && nearest.triangle >= 0) hit.textureCoord = mesh->TextureCoordAt(nearest.triangle, hit.point);
  return hit;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  const float length = glm::length(ray.direction);
  // Rejects a direction of zero length, and NaN as well.
  if (!(length > 0)) return hits;
  // With a unit direction, distances along the ray and maxDistance are in world units, however
  // long the given direction was.
  const Ray unit{ray.origin, ray.direction / length};
  for (Collider* collider : Collider::All()) {
    // Shifts the layer's bit down to the lowest place: layer 2 with the default mask gives 0 and
    // is skipped.
    if (!(layerMask >> collider->GetObject().layer & 1)) continue;
    if (std::optional<RaycastHit> hit = Cast(*collider, unit, maxDistance)) hits.push_back(std::move(*hit));
  }
  // Hits at the same distance keep the order of Collider::All().
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace nayvo
