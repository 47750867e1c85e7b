#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"

typedef struct _PangoLayout PangoLayout;

namespace nayvo {

/// A text broken into lines and fitted into a box. It works in canvas units, so the result does not depend on the
/// screen, and it needs no graphics context. Positions count from the box's top left corner, y down.
class TextLayout {
 public:
  /// A side of the box that sets no limit.
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  /// The room that the lines take.
  Vec2 Size() const;
  /// The font size after shrinking.
  float FontSize() const { return fontSize_; }
  /// The outline, which shrinks with the letters.
  float Outline() const { return style_.outline * fontSize_ / style_.size; }
  const TextStyle& Style() const { return style_; }
  /// The address of the link at that point, if there is one.
  std::optional<std::string> LinkAt(Vec2 point) const;

  /// For the rasteriser: the lines, and where their origin lies in the box.
  PangoLayout* Lines() const { return lines_; }
  Vec2 Origin() const;

 private:
  void SetFontSize(float size);
  bool Fits() const;
  void ShrinkToFit();

  RichText text_;
  TextStyle style_;
  Vec2 box_;
  float fontSize_ = 0;
  PangoLayout* lines_ = nullptr;
};

}  // namespace nayvo
