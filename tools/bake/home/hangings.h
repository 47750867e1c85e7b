#pragma once

#include "bake/home/joinery.h"

namespace nayvo::bake {

// Things that hang around the origin on a wall at z = 0, and face -z.

/// A framed picture of very few triangles.
Prop Print(Vec2 size, Tint frame, const Picture& picture);
/// Four prints under a string of lights, two metres across.
Prop PictureCluster();
/// Books and a plant. `seed` varies their colours.
Prop WallShelf(int seed);
Prop PlainWindow(const Picture& view, Tint curtains);
Prop WallClock();
Prop Bunting(float length);

}  // namespace nayvo::bake
