/*
 * Moves an object along a queue of corners that a NavSurface supplies. Each frame OnFrame measures
 * the way left, lets Turn rotate the object and limit the speed, changes pace_ within the
 * acceleration, and has Advance take the step and drop the corners it reaches. An empty queue
 * means that the agent stands still. A new destination replaces the queue but keeps the pace
 * already gained.
 */
#include "engine/physics/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/nav_surface.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace nayvo {
namespace {

constexpr float kCloseEnough = 0.001f;

}  // namespace

NAYVO_COMPONENT(NavAgent);

void NavAgent::Load(const Fields& fields) {
  fields.Read("speed", speed);
  fields.Read("acceleration", acceleration);
  fields.Read("angularSpeed", angularSpeed);
  fields.Read("stoppingDistance", stoppingDistance);
}

void NavAgent::OnCreated() { GetObject().GetOrAdd<RigidBody>().isKinematic = true; }

bool NavAgent::SetDestination(Vec3 destination) {
  if (!IsRunning()) return false;
  NavSurface* surface = Scene::FindComponent<NavSurface>();
  if (!surface) throw Error("{} cannot walk in a scene without a NavSurface", GetObject().Path());
  const Vec3 position = GetObject().Position();
  const std::vector<Vec3> path = surface->FindPath(position, destination);
  corners_.clear();
  // The sampled floor lies a little above the real one, so the way is lowered to where the feet are.
  for (Vec3 corner : path) corners_.push_back(corner + kUp * (position.y - path.front().y));
  return IsWalking();
}

void NavAgent::Stop() {
  corners_.clear();
  pace_ = 0;
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = GetObject().Position();
  // Each exchange yields the previous corner and moves `from` on to this one.
  for (Vec3 corner : corners_) distance += glm::distance(std::exchange(from, corner), corner);
  return distance;
}

void NavAgent::OnFrame() {
  if (!IsWalking()) return;
  const float left = RemainingDistance() - stoppingDistance;
  if (left <= kCloseEnough) return Stop();

  // It slows for a sharp turn, so that it never slides backwards, and brakes in time for the end.
  const float seconds = Clock::Delta();
  // The root is the highest speed from which the agent can still brake within `left`. At
  // acceleration 6 and 0.1875 m to go it is 1.5, so at the default speed braking starts there.
  const float wanted = std::min(speed * Turn(seconds), std::sqrt(2 * acceleration * left));
  pace_ += std::clamp(wanted - pace_, -acceleration * seconds, acceleration * seconds);
  Advance(std::min(pace_ * seconds, left));
}

// Needs at least one corner. Pitch and roll are reset to 0.
float NavAgent::Turn(float seconds) {
  Object& object = GetObject();
  const Vec3 way = corners_.front() - object.Position();
  // The corner is straight above or below, so there is no direction to face.
  if (std::hypot(way.x, way.z) <= kCloseEnough) return 1;
  const float yaw = object.Euler().y;
  const float needed = DeltaAngle(yaw, glm::degrees(std::atan2(way.x, way.z)));
  const float turn = std::clamp(needed, -angularSpeed * seconds, angularSpeed * seconds);
  object.SetEuler({0, yaw + turn, 0});
  // With 60 degrees still to turn the speed is halved; from 90 on it is 0 and the agent turns on
  // the spot. An agent that cannot turn is not slowed.
  return angularSpeed > 0 ? std::max(0.f, std::cos(glm::radians(needed - turn))) : 1;
}

void NavAgent::Advance(float distance) {
  Vec3 position = GetObject().Position();
  // One step may pass several corners: with 0.5 to go and a corner 0.2 away, the remaining 0.3
  // leads on towards the next.
  while (IsWalking() && glm::distance(position, corners_.front()) <= distance + kCloseEnough) {
    distance = std::max(0.f, distance - glm::distance(position, corners_.front()));
    position = corners_.front();
    corners_.pop_front();
  }
  GetObject().SetPosition(IsWalking() ? MoveTowards(position, corners_.front(), distance) : position);
  if (!IsWalking()) Stop();
}

}  // namespace nayvo
