#pragma once

#include "bake/kit/shape.h"

namespace nayvo::bake {

/// A flat figure given a thickness along z around z = 0, with its rim rounded by `bevel`.
Shape Extrude(Outline outline, float depth, float bevel = .005f);

}  // namespace nayvo::bake
