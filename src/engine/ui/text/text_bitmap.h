#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/text/text_layout.h"

namespace nayvo {

/// The picture of a laid-out text, cropped to its ink.
struct TextBitmap {
  /// Draws the text at `pixelsPerUnit`. The colours' alpha is ignored: fading is left to whoever shows the picture.
  static TextBitmap Draw(const TextLayout& layout, Color fill, Color outline, float pixelsPerUnit);

  /// Empty for a text without ink.
  Bitmap image;
  /// The picture's top left corner in the layout's box, in canvas units.
  Vec2 corner{0};
};

}  // namespace nayvo
