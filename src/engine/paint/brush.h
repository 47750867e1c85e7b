#pragma once

#include "engine/scene/fields.h"

namespace nayvo {

/// The round dab that a PaintCanvas makes.
struct Brush {
  Color color{0, 0, 0, 1};
  /// As a share of the texture's width.
  float radius = 0.02f;
  /// The share of the radius over which the rim fades out.
  float softness = 0;

  void Load(const Fields& fields) {
    fields.Read("color", color);
    fields.Read("radius", radius);
    fields.Read("softness", softness);
  }
};

}  // namespace nayvo
