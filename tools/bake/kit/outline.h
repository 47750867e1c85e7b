#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace nayvo::bake {

/// A closed flat figure, by its corners in order.
using Outline = std::vector<Vec2>;

/// One stroke of a path, with its curves cut into `steps` lines each.
struct Contour {
  Outline points;
  bool closed = false;
};

/// Reads path data with the absolute commands M, L, Q, C and Z: "M 0 0 Q 5 8 10 0 Z". Throws on anything else.
std::vector<Contour> ParsePath(std::string_view path, int steps);

/// The first contour of a path, scaled by `scale`.
Outline PathOutline(std::string_view path, float scale = 1, int steps = 6);

// These are centred on the origin, with y up.
Outline OvalOutline(Vec2 radii, int corners = 28);
Outline RoundedOutline(Vec2 size, float radius);
Outline HeartOutline(float width);
Outline StarOutline(float radius, int points = 5, float waist = .5f);
Outline FlowerOutline(float radius, int petals = 5);

}  // namespace nayvo::bake
