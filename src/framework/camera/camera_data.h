#pragma once

#include "engine/core/math.h"

namespace nayvo {

inline namespace MiniFramework {

/// A camera pose with two world points that must stay in view.
struct CameraData {
  Vec3 p{0};
  Vec3 r{0};
  float v = 21.4f;
  /// The lower and the upper of the two points; zero means unset.
  Vec3 miP{0};
  Vec3 maP{0};

  CameraData Clone() const { return *this; }
};

}  // namespace MiniFramework

}  // namespace nayvo
