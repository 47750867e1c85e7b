#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/time/clock.h"

namespace nayvo {
namespace {

constexpr float kGravity = 9.81f;
/// Short steps keep a thrown thing from passing through a table top.
constexpr int kSubsteps = 4;
/// Bullet tracks shapes that are merely near; only those within this many metres touch.
constexpr float kTouchingGap = 0.004f;

/// The scene's solid colliders, those of one flying body together.
std::vector<SimulatedBody::Parts> SolidParts() {
  std::vector<SimulatedBody::Parts> all;
  for (Collider* collider : Collider::All()) {
    if (collider->isTrigger) continue;
    RigidBody* body = collider->Body();
    if (body && body->isKinematic) body = nullptr;
    // The search is skipped without a body, because it would lump all the unpushed colliders into
    // one entry.
    const auto parts = body ? std::ranges::find(all, body, &SimulatedBody::Parts::body) : all.end();
    (parts == all.end() ? all.emplace_back(SimulatedBody::Parts{body}) : *parts).colliders.push_back(collider);
  }
  return all;
}

// Relies on the user pointer that the SimulatedBody constructor sets.
const SimulatedBody& StandInOf(const btCollisionObject* object) {
  return *static_cast<const SimulatedBody*>(object->getUserPointer());
}

}  // namespace

// Later members are built from earlier ones, so their order matters.
struct Simulation::World {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : world_(std::make_unique<World>()) { world_->dynamics.setGravity({0, -kGravity, 0}); }

Simulation::~Simulation() = default;

bool Simulation::FollowScene() {
  bool changed = false;
  std::vector<std::unique_ptr<SimulatedBody>> before = std::exchange(bodies_, {});
  for (const SimulatedBody::Parts& parts : SolidParts()) {
    const auto known = std::ranges::find_if(before, [&](const auto& body) { return body && body->Matches(parts); });
    const bool isNew = known == before.end();
    bodies_.push_back(isNew ? std::make_unique<SimulatedBody>(world_->dynamics, parts) : std::move(*known));
    changed |= bodies_.back()->FollowScene() || isNew;
  }
  return changed || before.size() != bodies_.size();
}

bool Simulation::Step() {
  if (FollowScene()) {
    // What rests on a thing that moved or went must notice.
    for (const auto& body : bodies_) body->Wake();
  }
  if (std::ranges::none_of(bodies_, &SimulatedBody::IsAwake)) return false;

  contacts_.clear();
  for (int i = 0; i < kSubsteps; ++i) {
    // With no substeps allowed, Bullet advances by exactly the given time instead of cutting it
    // into fixed steps of its own.
    world_->dynamics.stepSimulation(Clock::kPhysicsStep / kSubsteps, /*maxSubSteps=*/0);
    CollectContacts();
  }
  for (const auto& body : bodies_) body->EndStep();
  return true;
}

void Simulation::CollectContacts() {
  for (int m = 0; m < world_->dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *world_->dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      // A point 0.006 apart is passed over unless the solver pushed on it, which shows that the
      // two did act on each other.
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      contacts_.push_back({StandInOf(manifold.getBody0()).ColliderAt(point.m_index0),
                           StandInOf(manifold.getBody1()).ColliderAt(point.m_index1),
                           FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
      // One point stands for the manifold; the same pair may be added again after a later substep.
      break;
    }
  }
}

void Simulation::PoseBodies(float progress) {
  for (const auto& body : bodies_) body->Pose(progress);
}

}  // namespace nayvo
