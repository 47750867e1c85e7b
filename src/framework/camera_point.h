#pragma once

#include "engine/core/math.h"

namespace nayvo {

inline namespace MiniFramework {

/// A waypoint of a camera move.
struct CameraPoint {
  /// The world position and Euler angles there.
  Vec3 p{0};
  Vec3 r{0};
  /// A field of view, for callers that set one. The move itself leaves it alone.
  float v = 0;
  /// The seconds that the move to this point takes.
  float t = 1;
};

}  // namespace MiniFramework

}  // namespace nayvo
