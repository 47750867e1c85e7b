#pragma once

#include "engine/core/math.h"

namespace nayvo {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Everything that decides where the letters of a text go. Lengths are in canvas units.
struct TextStyle {
  float size = 44;
  /// The smallest size that the text may shrink to in order to fit its box, as a share of `size`; 1 never shrinks.
  float shrink = 0.5f;
  float lineSpacing = 1;
  /// Width of the outline around the letters; 0 for none.
  float outline = 0;
  bool wrap = true;
  /// Thickens the letters, as every label and counter is. Long paragraphs read better, and draw faster, without.
  bool heavy = true;
  /// Whether colour, link and style tags are understood or shown as they stand.
  bool rich = true;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace nayvo
