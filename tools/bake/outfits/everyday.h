#pragma once

#include "bake/rig/garment.h"

namespace nayvo::bake {

/// The part "Role01_hair": long, with a daisy.
Garment EverydayHair();

/// The sleeves of her everyday jumper, with the wrists.
void AddEverydaySleeves(Garment& garment);

}  // namespace nayvo::bake
