#pragma once

#include "bake/home/joinery.h"

namespace nayvo::bake {

// The fixed rugs that mark out the corners of the room.

Prop BorderedRug(Vec2 size, Tint field, Tint border);
Prop BraidedRug(float radius, Tint braid);

}  // namespace nayvo::bake
