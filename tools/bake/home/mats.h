#pragma once

#include "bake/home/joinery.h"

namespace nayvo::bake {

// Things too thin to need an edge, such as the fixed rugs that mark out the corners of the room.

/// One flat face lying on y = 0, fanned out from the origin, which must see every corner of the outline.
Shape Cutout(const Outline& outline);

Prop BorderedRug(Vec2 size, Tint field, Tint border);
Prop BraidedRug(float radius, Tint braid);

}  // namespace nayvo::bake
