#pragma once

#include "bake/kit/shape.h"
#include "bake/rig/figure.h"

namespace nayvo::bake {

/// The part of the body that a shape moves with. Limbs are told apart by the side of x = 0 that a point is on.
enum class Region {
  Head,
  Hair,  ///< With the head, but what hangs below the jaw rests on the shoulders.
  Tail,  ///< A ponytail, which swings.
  Trunk,
  Skirt,  ///< With the trunk, and below the hips with both legs.
  Arm,
  Hand,
  Leg,
  Foot,
};

/// Gives skin weights to a shape that is in its place on the bind pose. Layers of one region get the same weights at
/// the same place, so they never cross in motion.
Shape Skinned(Shape shape, const Figure& figure, Region region);

}  // namespace nayvo::bake
