/*
 * Finds trigger overlaps by going through pairs of colliders, apart from the simulation's own
 * stepping. Cheap tests of flags, boxes and bodies come first, and only the pairs that pass them
 * reach Bullet's exact shape test. The world which that test needs is made at its first use and
 * then kept.
 */
#include "engine/physics/triggers.h"

#include <btBulletCollisionCommon.h>

#include <glm/vector_relational.hpp>

#include "engine/physics/bullet_math.h"

namespace nayvo {
namespace {

/// An empty world, which Bullet needs in order to test a pair of shapes.
struct PairTester {
  // Only one pair is tested at a time, so small pools do in place of Bullet's much larger
  // defaults.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

struct AnyPenetration : btCollisionWorld::ContactResultCallback {
  // Called once for each contact point, so a hit must not be undone by a later point that is
  // merely near.
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports shapes that are merely near.
    found = found || point.getDistance() <= 0;
    return 0;
  }

  bool found = false;
};

// Boxes that only share a face count as meeting, such as 0 to 1 and 1 to 2.
bool BoxesMeet(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

bool ShapesMeet(const Collider::Placed& a, const Collider::Placed& b) {
  static PairTester tester;
  btCollisionObject objects[2];
  for (int i = 0; i < 2; ++i) {
    objects[i].setCollisionShape((i == 0 ? a : b).shape.get());
    objects[i].setWorldTransform(PoseOf(i == 0 ? a : b));
  }
  AnyPenetration penetration;
  tester.world.contactPairTest(&objects[0], &objects[1], penetration);
  return penetration.found;
}

}  // namespace

std::vector<Contact> FindTriggerOverlaps() {
  std::vector<Contact> overlaps;
  for (Collider* visitor : Collider::All()) {
    const RigidBody* body = visitor->Body();
    if (!body) continue;
    // Going through the full list finds a trigger without a body from its visitor's side. When
    // both colliders have bodies, the pair is reported twice, once in each order.
    for (Collider* other : Collider::All()) {
      if (!visitor->isTrigger && !other->isTrigger) continue;
      // The comparison of bodies also rules out pairing a collider with itself.
      if (!BoxesMeet(visitor->Place().bounds, other->Place().bounds) || other->Body() == body) continue;
      if (ShapesMeet(visitor->Place(), other->Place())) overlaps.push_back({visitor, other});
    }
  }
  return overlaps;
}

}  // namespace nayvo
