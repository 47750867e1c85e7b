/*
 * Mirrors one flying body or one unpushed collider as a Bullet rigid body, and carries poses and
 * velocities both ways. FollowScene hands Bullet what the game has changed, EndStep reads back
 * where a step led, and Pose writes a blend of the last two poses to the scene object.
 * knownMatrix_ and knownVelocity_ hold what was last exchanged, so a difference from them means
 * that the game stepped in.
 */
#include "engine/physics/simulated_body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"

namespace nayvo {
namespace {

/// Brings round things to rest instead of letting them roll off the table.
constexpr float kRollingFriction = 0.01f;
/// Below these speeds, in metres and radians a second, a body soon falls asleep.
constexpr float kRestingSpeed = 0.05f;
constexpr float kRestingSpin = 0.3f;

}  // namespace

// Needs at least one collider in parts, since the first shape is read even when there is a body.
SimulatedBody::SimulatedBody(btDynamicsWorld& world, const Parts& parts)
    : world_(world),
      body_(parts.body),
      object_(parts.body ? parts.body->GetObject() : parts.colliders[0]->GetObject()) {
  Bounds bounds;
  for (Collider* collider : parts.colliders) {
    colliders_.emplace_back(collider);
    shapes_.push_back(collider->Place().shape);
    bounds.Add(collider->WorldBounds());
  }
  const Vec3 center = body_ ? bounds.Center() : colliders_[0]->Place().position;
  // Undoing the object's rotation gives an offset that turns with the object; ScenePose applies
  // the rotation again.
  toCenter_ = glm::inverse(object_->Rotation()) * (center - object_->Position());
  from_ = to_ = ScenePose();
  knownMatrix_ = object_->WorldMatrix();

  // Bullet multiplies the grip and the bounce of both sides, so with 1 here the flying body's own values count.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes_[0].get());
  info.m_friction = info.m_restitution = 1;
  // Without a body the mass stays 0, which Bullet takes as immovable, and the lone collider's
  // shape is used directly.
  if (body_) {
    MakeCompound();
    info.m_collisionShape = compound_.get();
    info.m_mass = body_->mass;
    // The inertia starts at zero, with which contacts could not make the body spin.
    compound_->calculateLocalInertia(info.m_mass, info.m_localInertia);
    info.m_friction = body_->friction;
    info.m_restitution = body_->bounciness;
    info.m_linearDamping = body_->drag;
    info.m_angularDamping = body_->angularDrag;
    info.m_rollingFriction = info.m_spinningFriction = kRollingFriction;
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
  }
  info.m_startWorldTransform = ToBullet(to_.position, to_.rotation);
  simulated_ = std::make_unique<btRigidBody>(info);
  simulated_->setUserPointer(this);
  world_.addRigidBody(simulated_.get());
}

SimulatedBody::~SimulatedBody() { world_.removeRigidBody(simulated_.get()); }

// Places each shape relative to to_, which must be set by then, because Bullet takes a body's
// origin as its centre of mass.
void SimulatedBody::MakeCompound() {
  compound_ = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
  const btTransform fromWorld = ToBullet(to_.position, to_.rotation).inverse();
  for (const Handle<Collider>& collider : colliders_) {
    compound_->addChildShape(fromWorld * PoseOf(collider->Place()), collider->Place().shape.get());
  }
}

bool SimulatedBody::Matches(const Parts& parts) const {
  if (body_.IsStale() || body_.Get() != parts.body || colliders_.size() != parts.colliders.size()) return false;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (colliders_[i].Get() != parts.colliders[i] || shapes_[i] != parts.colliders[i]->Place().shape) return false;
  }
  return true;
}

// Bullet gives -1 for a shape without children, which the clamp turns into the first collider.
const Handle<Collider>& SimulatedBody::ColliderAt(int part) const {
  return colliders_[std::clamp(part, 0, static_cast<int>(colliders_.size()) - 1)];
}

Transform SimulatedBody::ScenePose() const {
  const Quat rotation = object_->Rotation();
  return {object_->Position() + rotation * toCenter_, rotation};
}

bool SimulatedBody::WasMovedByGame() const { return object_->WorldMatrix() != knownMatrix_; }

bool SimulatedBody::FollowScene() {
  const bool moved = WasMovedByGame();
  if (moved) {
    knownMatrix_ = object_->WorldMatrix();
    // Both ends of the blend jump, or Pose would sweep the object through the space between.
    from_ = to_ = ScenePose();
    simulated_->setCenterOfMassTransform(ToBullet(to_.position, to_.rotation));
    world_.updateSingleAabb(simulated_.get());
  }
  const bool pushed = body_ && body_->velocity != knownVelocity_;
  if (pushed) simulated_->setLinearVelocity(ToBullet(body_->velocity));
  return moved || pushed;
}

void SimulatedBody::Wake() { simulated_->activate(); }
bool SimulatedBody::IsAwake() const { return body_ && simulated_->isActive(); }

void SimulatedBody::EndStep() {
  if (!body_) return;
  const btTransform& pose = simulated_->getWorldTransform();
  from_ = to_;
  to_ = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
  body_->velocity = knownVelocity_ = FromBullet(simulated_->getLinearVelocity());
  if (IsAwake()) settled_ = false;
}

void SimulatedBody::Pose(float progress) {
  // A pose that the game has set since the step is left for the next FollowScene to take up.
  if (settled_ || !body_ || WasMovedByGame()) return;
  settled_ = !IsAwake();
  // A body that has fallen asleep goes straight to its final pose, because later calls return
  // early and would leave it part of the way.
  if (settled_) progress = 1;
  const Quat rotation = glm::normalize(glm::slerp(from_.rotation, to_.rotation, progress));
  object_->SetRotation(rotation);
  object_->SetPosition(Lerp(from_.position, to_.position, progress) - rotation * toCenter_);
  // Read back so that this write is not mistaken for a move by the game.
  knownMatrix_ = object_->WorldMatrix();
}

}  // namespace nayvo
