#pragma once

#include "bake/rig/garment.h"

namespace nayvo::bake {

/// What a piece of clothing is cut from: a plain colour, or a pattern whose tile is `tile` wide.
struct Fabric {
  Fabric(unsigned hex) : tint(hex) {}
  Fabric(Tint tint, const Finish& finish = kCloth) : tint(tint), finish(finish) {}
  Fabric(Picture pattern, float tile, const Finish& finish = kCloth) : pattern(pattern), tile(tile), finish(finish) {}

  /// Covers a shape whose own coordinates span `size`. The pattern closes without a seam around it.
  Shape Cover(Shape shape, Vec2 size) const {
    if (pattern) shape.Wrap(*pattern, {std::max(1.f, std::round(size.x / tile)), size.y / tile});
    return shape.Paint(tint).With(finish);
  }

  Tint tint = kWhite;
  std::optional<Picture> pattern;
  float tile = 1;
  Finish finish = kCloth;
};

}  // namespace nayvo::bake
