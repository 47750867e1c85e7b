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
/// Centred text that wraps is broken between its clauses where it can be, and into lines of even length.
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
  /// False when the text is too large for the box even at its smallest size.
  bool Fits() const;
  bool BreaksAWord() const { return breaksAWord_; }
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
  void ShrinkToFit();
  /// Moves the breaks to the punctuation, if that takes no more lines.
  void BreakBetweenClauses();
  /// Narrows the lines as far as their number allows, so that they come out about equally long.
  void Balance();
  float LinePitch() const;
  int LineCount() const;

  RichText text_;
  TextStyle style_;
  Vec2 box_;
  float fontSize_ = 0;
  bool breaksAWord_ = false;
  PangoLayout* lines_ = nullptr;
};

}  // namespace nayvo
