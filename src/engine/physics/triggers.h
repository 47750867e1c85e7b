#pragma once

#include "engine/physics/contact_log.h"

namespace nayvo {

/// Every pair of overlapping colliders of which one is a trigger and one belongs to a RigidBody.
std::vector<Contact> FindTriggerOverlaps();

}  // namespace nayvo
