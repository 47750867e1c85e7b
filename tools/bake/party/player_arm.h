#pragma once

#include "bake/kit/prop.h"

namespace nayvo::bake {

/// Multiplies his skin. A sore hand is red, with the marks of the thorns.
Picture HandSkin(bool sore);

/// His right arm, long enough to reach in from beyond the screen. It is in hand space, as is its child "Hand", whose
/// second material is the skin.
Prop PlayerArm();

}  // namespace nayvo::bake
