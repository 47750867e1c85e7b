#pragma once

#include "bake/kit/shape.h"

namespace nayvo::bake {

struct SweepStyle {
  int sides = 8;
  int steps = 0;       ///< Along the path. 0 chooses four for each span.
  float flatness = 1;  ///< Thickness over width: about .2 for a leaf.
  /// Which way the flat side faces at a place on the path. By default it lies in the path's own plane.
  std::function<Vec3(Vec3)> facing = nullptr;
};

/// A tube along the smooth curve through `path`, of `radius(t)` for t from 0 to 1. A `Profile` serves as the radius.
/// Its ends are open unless the radius falls to 0.
Shape Sweep(const std::vector<Vec3>& path, const std::function<float(float)>& radius, const SweepStyle& style = {});

/// An even tube with round ends.
Shape Rod(const std::vector<Vec3>& path, float radius, int sides = 8);

}  // namespace nayvo::bake
