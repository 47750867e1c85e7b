#pragma once

#include "bake/kit/kit.h"

namespace nayvo::bake {

// What is seen through the windows and in the frames. Each is 256 pixels square.

Picture TownView();
Picture MeadowView();
Picture SeaView();
Picture SunsetView();

/// The two of them, cheek to cheek.
Picture CouplePortrait();
Picture CatPortrait();
Picture HeartPrint();

/// Pale glass with two streaks of light.
Picture LookingGlass();

}  // namespace nayvo::bake
