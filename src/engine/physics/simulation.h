#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_log.h"
#include "engine/physics/simulated_body.h"

namespace nayvo {

/// Bullet's world, kept in step with the scene's solid colliders. One exists only while some RigidBody is free to fly.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  /// Advances by one physics step. False when everything is at rest, and so nothing was done.
  bool Step();
  /// The colliders that touched at any moment of the last step that was run.
  const std::vector<Contact>& Contacts() const { return contacts_; }
  void PoseBodies(float progress);

 private:
  struct World;

  /// Adds, drops and moves stand-ins as the scene has changed. True when it had.
  bool FollowScene();
  void CollectContacts();

  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<SimulatedBody>> bodies_;
  std::vector<Contact> contacts_;
};

}  // namespace nayvo
