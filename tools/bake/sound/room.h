#pragma once

#include "bake/sound/wave.h"

namespace nayvo::bake {

/// `dry` as heard in a soft living room, a little longer for the echoes to die away. `wetness` 0.1 is a hint of room
/// and 0.4 a hall. Giving the two channels of a stereo sound different `side`s (0 and 1) widens it.
Wave InRoom(const Wave& dry, double wetness, int side = 0);

}  // namespace nayvo::bake
