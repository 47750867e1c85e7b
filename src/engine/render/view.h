#pragma once

#include "engine/core/math.h"

namespace nayvo {

/// What one drawing of a camera sees.
struct View {
  Mat4 viewProjection{1};
  Vec3 position{0};
  Quat rotation = kNoRotation;
  bool orthographic = false;
  /// The target's size in pixels.
  int width = 1;
  int height = 1;
  /// By how many pixels a mesh's coarse form may stray from it.
  float tolerance = 0;
  /// How far, in the world's units, the coarse form that casts a mesh's shadow may stray from it.
  float casterError = 0;

  bool operator==(const View&) const = default;
};

}  // namespace nayvo
