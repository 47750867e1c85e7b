/*
 * Runs a physics step: bodies and their collisions first, then trigger overlaps. The two logs
 * outlive the simulation, so contacts can still end after it is gone.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation.h"
#include "engine/physics/triggers.h"

namespace nayvo {
namespace {

std::optional<Simulation> simulation;
ContactLog collisions(ContactLog::Kind::kCollisions);
ContactLog overlaps(ContactLog::Kind::kTriggers);

void StepBodies() {
  // Also true when there are no bodies. The empty report sends the exits of contacts that were
  // still open.
  if (std::ranges::all_of(RigidBody::All(), &RigidBody::isKinematic)) {
    simulation.reset();
    collisions.Report({});
    return;
  }
  if (!simulation) simulation.emplace();
  if (simulation->Step()) collisions.Report(simulation->Contacts());
}

}  // namespace

void Physics::Step() {
  StepBodies();
  const bool possible = !RigidBody::All().empty() && std::ranges::any_of(Collider::All(), &Collider::isTrigger);
  // An empty list is reported too, so that open overlaps end.
  overlaps.Report(possible ? FindTriggerOverlaps() : std::vector<Contact>());
}

void Physics::PoseBodies(float progress) {
  if (simulation) simulation->PoseBodies(progress);
}

}  // namespace nayvo
