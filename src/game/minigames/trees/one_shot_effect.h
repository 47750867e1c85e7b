#pragma once

#include "engine/scene/object.h"

namespace nayvo {

/// Makes the effect "Particles/Prefabs/" + name below `parent`. It is destroyed when the duration of the particle
/// system on its root is over.
Object& PlayOneShot(const std::string& name, Object& parent);

}  // namespace nayvo
