/*
 * Keeps the shared list of enabled bodies current and fills a body's settings from its scene
 * fields.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/running_list.h"
#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(RigidBody);

const std::vector<RigidBody*>& RigidBody::All() { return RunningList<RigidBody>(); }
void RigidBody::OnEnabled() { RunningList<RigidBody>().push_back(this); }
void RigidBody::OnDisabled() { std::erase(RunningList<RigidBody>(), this); }

void RigidBody::Load(const Fields& fields) {
  fields.Read("isKinematic", isKinematic);
  fields.Read("mass", mass);
  fields.Read("friction", friction);
  fields.Read("bounciness", bounciness);
  fields.Read("drag", drag);
  fields.Read("angularDrag", angularDrag);
  // Written as a negation so that NaN, for which each comparison fails, is refused too; AddImpulse
  // divides by the mass.
  if (!(mass > 0)) throw Error("\"mass\" must be above 0");
}

}  // namespace nayvo
