#include "engine/ui/text/text_layout.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "engine/ui/text/text_attributes.h"

namespace nayvo {
namespace {

/// Each character comes from the first of these that has it. Pango finds the emoji font by itself; named here,
/// that font would also take the digits.
constexpr const char* kFonts = "Quicksand,Comfortaa,WenQuanYi Micro Hei";
/// Line pitch as a multiple of the font size, the same whichever fonts a line draws on.
constexpr float kLinePitch = 1.2f;
/// From the middle of a line to its baseline, as a share of the font size.
constexpr float kBaselineBelowMiddle = 0.375f;
/// Thickened letters and their outlines eat into the gaps between words. A share of the font size.
constexpr float kExtraSpace = 0.1f;
constexpr float kShrinkStep = 0.93f;
/// The least share of the longest line that a clause must fill to stand alone.
constexpr float kShortestLine = 0.4f;
/// Keeps a text that was measured to fill its box exactly from wrapping or shrinking through rounding.
constexpr float kSlack = 0.5f;

/// Hinting is off, so that lengths scale exactly with the screen.
PangoContext* MakeContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);
  pango_context_set_language(context, pango_language_from_string("en"));
  return context;
}

PangoContext* SharedContext() {
  static PangoContext* const context = MakeContext();
  return context;
}

PangoAlignment ToPango(TextAlign align) {
  if (align == TextAlign::Left) return PANGO_ALIGN_LEFT;
  return align == TextAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

void WidenSpaces(PangoAttrList* attributes, std::string_view text, float extra) {
  for (size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
    PangoAttribute* spacing = pango_attr_letter_spacing_new(pango_units_from_double(extra));
    spacing->start_index = static_cast<guint>(at);
    spacing->end_index = spacing->start_index + 1;
    pango_attr_list_change(attributes, spacing);
  }
}

PangoRectangle LogicalExtents(PangoLayout* lines) {
  PangoRectangle logical;
  pango_layout_get_extents(lines, nullptr, &logical);
  return logical;
}

float ShortestLine(PangoLayout* lines) {
  int shortest = G_MAXINT;
  for (GSList* line = pango_layout_get_lines_readonly(lines); line; line = line->next) {
    PangoRectangle logical;
    pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &logical);
    shortest = std::min(shortest, logical.width);
  }
  return static_cast<float>(shortest) / PANGO_SCALE;
}

/// Both alignments count start, middle, end.
template <class Align>
float Offset(float room, float used, Align align) {
  return std::isfinite(room) ? (room - used) * static_cast<float>(align) / 2 : 0;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : text_(style.rich ? RichText::Parse(text) : RichText{std::string(text), {}}),
      style_(style),
      box_(box),
      lines_(pango_layout_new(SharedContext())) {
  SetRichText(lines_, text_);
  pango_layout_set_alignment(lines_, ToPango(style.align));
  if (style.wrap && std::isfinite(box.x)) {
    pango_layout_set_width(lines_, pango_units_from_double(std::max(box.x, 0.f) + kSlack));
  }
  // A word that is too long first makes the text shrink, and is broken only if that does not help.
  pango_layout_set_wrap(lines_, PANGO_WRAP_WORD);
  SetFontSize(style.size);
  ShrinkToFit();
  breaksAWord_ = style.wrap && Size().x > box.x + kSlack;
  if (breaksAWord_) {
    pango_layout_set_wrap(lines_, PANGO_WRAP_WORD_CHAR);
  } else if (style.align == TextAlign::Center && pango_layout_is_wrapped(lines_)) {
    BreakBetweenClauses();
    Balance();
  }
}

TextLayout::~TextLayout() { g_object_unref(lines_); }

void TextLayout::SetFontSize(float size) {
  fontSize_ = size;
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, kFonts);
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(lines_, font);
  pango_font_description_free(font);

  PangoAttrList* attributes = pango_attr_list_copy(pango_layout_get_attributes(lines_));
  const int pitch = pango_units_from_double(LinePitch());
  pango_attr_list_change(attributes, pango_attr_line_height_new_absolute(pitch));
  if (style_.heavy) WidenSpaces(attributes, pango_layout_get_text(lines_), size * kExtraSpace);
  pango_layout_set_attributes(lines_, attributes);
  pango_attr_list_unref(attributes);
}

bool TextLayout::Fits() const {
  const Vec2 size = Size();
  return size.x <= box_.x + kSlack && size.y <= box_.y + kSlack;
}

void TextLayout::ShrinkToFit() {
  // Whole sizes only: every new size costs a font look-up.
  const float smallest = std::max(1.f, std::ceil(style_.size * style_.shrink));
  while (fontSize_ > smallest && !Fits()) SetFontSize(std::max(smallest, std::floor(fontSize_ * kShrinkStep)));
}

void TextLayout::BreakBetweenClauses() {
  const int lineCount = LineCount();
  PangoAttrList* plain = pango_attr_list_ref(pango_layout_get_attributes(lines_));
  KeepClausesWhole(lines_);
  // One short word on a line of its own would be worse than a break inside a clause.
  if (LineCount() > lineCount || !Fits() || ShortestLine(lines_) < Size().x * kShortestLine) {
    pango_layout_set_attributes(lines_, plain);
  }
  pango_attr_list_unref(plain);
}

void TextLayout::Balance() {
  const int lineCount = LineCount();
  float enough = Size().x + kSlack;
  for (float tooNarrow = enough / 2; enough - tooNarrow > fontSize_ / 2;) {
    const float width = (enough + tooNarrow) / 2;
    pango_layout_set_width(lines_, pango_units_from_double(width));
    (LineCount() > lineCount || Size().x > width ? tooNarrow : enough) = width;
  }
  pango_layout_set_width(lines_, pango_units_from_double(enough));
}

float TextLayout::LinePitch() const { return fontSize_ * kLinePitch * style_.lineSpacing; }
int TextLayout::LineCount() const { return pango_layout_get_line_count(lines_); }

Vec2 TextLayout::Size() const {
  const PangoRectangle logical = LogicalExtents(lines_);
  return Vec2(logical.width, logical.height) / float{PANGO_SCALE};
}

Vec2 TextLayout::Origin() const {
  const PangoRectangle logical = LogicalExtents(lines_);
  const Vec2 size = Size();
  const Vec2 corner(Offset(box_.x, size.x, style_.align), Offset(box_.y, size.y, style_.verticalAlign));
  // Each font has its own idea of where the baseline goes, which would set Cyrillic higher in a button than Latin.
  const float firstLineMiddle = (size.y - (LineCount() - 1) * LinePitch()) / 2;
  const float baseline = firstLineMiddle + fontSize_ * kBaselineBelowMiddle;
  return corner + Vec2(0, baseline) - Vec2(logical.x, pango_layout_get_baseline(lines_)) / float{PANGO_SCALE};
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  const Vec2 inLines = (point - Origin()) * float{PANGO_SCALE};
  int index = 0;
  int trailing = 0;
  if (!pango_layout_xy_to_index(lines_, static_cast<int>(inLines.x), static_cast<int>(inLines.y), &index, &trailing)) {
    return std::nullopt;
  }
  const auto byte = static_cast<size_t>(index);
  for (const RichText::Span& span : text_.spans) {
    if (span.kind == RichText::Kind::Link && byte >= span.begin && byte < span.end) return span.value;
  }
  return std::nullopt;
}

}  // namespace nayvo
