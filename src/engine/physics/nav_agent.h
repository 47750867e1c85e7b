#pragma once

#include <deque>

#include "engine/scene/object.h"

namespace nayvo {

/// Walks its object around the obstacles of the scene's NavSurface, turning it to face the way. It gives the object a
/// kinematic RigidBody, so a collider on it enters triggers. Switching the agent off ends its walk.
class NavAgent : public Component {
 public:
  /// In metres a second, metres a second squared, and degrees a second.
  float speed = 1.5f;
  float acceleration = 6;
  float angularSpeed = 480;
  /// How far short of the end it stops.
  float stoppingDistance = 0;

  /// Sets off for the reachable point nearest to `destination`. False when the agent is off or far from any floor.
  /// Throws Error when the scene has no NavSurface or no floor.
  bool SetDestination(Vec3 destination);
  /// Stops on the spot and forgets the way.
  void Stop();

  bool IsWalking() const { return !corners_.empty(); }
  float RemainingDistance() const;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnDisabled() override { Stop(); }
  void OnFrame() override;

  /// Turns towards the next corner, and tells how squarely it now faces it, from 0 to 1.
  float Turn(float seconds);
  void Advance(float distance);

  std::deque<Vec3> corners_;
  float pace_ = 0;
};

}  // namespace nayvo
