#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace nayvo {

/// Pixels in memory: four bytes each (red, green, blue, alpha), not premultiplied, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = Color(0));

  /// Reads PNG or JPEG; throws Error on anything else.
  static Bitmap Decode(std::string_view bytes);
  std::string EncodePng() const;

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  /// Copies another bitmap in with its top left at (x, y), leaving out what falls outside.
  void Paste(const Bitmap& source, int x, int y);
  /// Smaller by a whole factor, each pixel the mean of those it covers.
  Bitmap Shrunk(int factor) const;

  /// Convert to and from the premultiplied form that drawing works in.
  void Premultiply();
  void Unpremultiply();
};

}  // namespace nayvo
