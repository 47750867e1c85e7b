/*
 * Reads the sun's settings from a template and keeps it in the roster of lights only while it is
 * enabled.
 */
#include "engine/render/light.h"

#include "engine/scene/fields.h"
#include "engine/scene/roster.h"

namespace nayvo {

NAYVO_COMPONENT(Light);

void Light::Load(const Fields& fields) {
  fields.Read("direction", direction);
  fields.Read("color", color);
  fields.Read("shadowRadius", shadowRadius);
}

void Light::OnEnabled() { Roster<Light>::Join(this); }
void Light::OnDisabled() { Roster<Light>::Leave(this); }

}  // namespace nayvo
