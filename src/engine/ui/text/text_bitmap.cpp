/*
 * Turns a laid-out text into pixels with Pango and Cairo. Draw sizes a bitmap from the ink extents
 * plus a margin, and Paint points a Cairo surface at that bitmap's own memory. The lines are cut
 * into runs, and the outlines of all runs are drawn before the first fill, so that no outline
 * covers a neighbouring letter. Positions stay in layout units until the Cairo transform turns
 * them into pixels.
 */
#include "engine/ui/text/text_bitmap.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace nayvo {
namespace {

// Shares of the font size.
constexpr float kThickening = 0.055f;
constexpr float kCyrillicThickening = 0.07f;
constexpr float kOutlineDrop = 0.07f;
constexpr float kUnderlineDepth = 0.12f;
constexpr float kUnderlineWidth = 0.06f;

constexpr int kLargestSide = 4096;
constexpr double kCurveTolerance = 0.2;

/// A stretch of a line in one font and colour.
struct Run {
  // Borrowed from the layout, so a run must not outlive it or a change to its text, font or width.
  PangoGlyphItem* glyphs;
  Vec2 baseline;
  float width;

  PangoFont* Font() const { return glyphs->item->analysis.font; }

  const PangoAttribute* Find(PangoAttrType type) const {
    for (GSList* entry = glyphs->item->analysis.extra_attrs; entry; entry = entry->next) {
      const auto* attribute = static_cast<const PangoAttribute*>(entry->data);
      if (attribute->klass->type == type) return attribute;
    }
    return nullptr;
  }

  std::string_view Family() const {
    return pango_font_family_get_name(pango_font_face_get_family(pango_font_get_face(Font())));
  }
  bool IsEmoji() const { return Family().ends_with("Emoji"); }
};

std::vector<Run> RunsOf(PangoLayout* lines) {
  std::vector<Run> runs;
  PangoLayoutIter* cursor = pango_layout_get_iter(lines);
  do {
    PangoGlyphItem* glyphs = pango_layout_iter_get_run_readonly(cursor);
    // A null run marks the end of a line. The continue still reaches the loop's condition, which
    // moves the cursor on.
    if (!glyphs || !glyphs->item->analysis.font) continue;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(cursor, nullptr, &logical);
    const Vec2 baseline = Vec2(logical.x, pango_layout_iter_get_baseline(cursor)) / float{PANGO_SCALE};
    runs.push_back({glyphs, baseline, static_cast<float>(logical.width) / PANGO_SCALE});
  } while (pango_layout_iter_next_run(cursor));
  pango_layout_iter_free(cursor);
  return runs;
}

// The result is a full stroke width, half of which falls inside the letter. At size 44 Quicksand
// gets 2.42 units, so its letters grow by 1.21 on each side.
float Thickening(const TextLayout& layout, const Run& run) {
  if (!layout.Style().heavy) return 0;
  if (run.Family() == "Quicksand") return layout.FontSize() * kThickening;
  if (run.Family() == "Comfortaa") return layout.FontSize() * kCyrillicThickening;
  // It would close up the fine strokes of Chinese, Japanese and Korean characters.
  return 0;
}

void StrokeRun(cairo_t* cairo, const Run& run, float drop, float width) {
  cairo_move_to(cairo, run.baseline.x, run.baseline.y + drop);
  pango_cairo_glyph_string_path(cairo, run.Font(), run.glyphs->glyphs);
  cairo_set_line_width(cairo, width);
  cairo_stroke(cairo);
}

/// The outline is drawn twice, the second time a little lower, which gives the letters a lip like the buttons'.
void DrawOutline(cairo_t* cairo, const TextLayout& layout, const Run& run, Color color) {
  if (run.IsEmoji()) return;
  // Only the outer half of a stroke shows beyond the letter. With an outline of 4 and a thickening
  // of 2.42 the width is 10.42, which reaches 5.21 out; the thickened fill later covers 1.21 of
  // that and leaves 4.
  const float width = 2 * layout.Outline() + Thickening(layout, run);
  cairo_set_source_rgb(cairo, color.r, color.g, color.b);
  StrokeRun(cairo, run, 0, width);
  StrokeRun(cairo, run, std::min(layout.Outline(), layout.FontSize() * kOutlineDrop), width);
}

void DrawFill(cairo_t* cairo, const TextLayout& layout, const Run& run, Color color) {
  cairo_set_source_rgb(cairo, color.r, color.g, color.b);
  if (const PangoAttribute* tag = run.Find(PANGO_ATTR_FOREGROUND)) {
    const PangoColor& tagged = reinterpret_cast<const PangoAttrColor*>(tag)->color;
    constexpr double kFull = G_MAXUINT16;
    cairo_set_source_rgb(cairo, tagged.red / kFull, tagged.green / kFull, tagged.blue / kFull);
  }
  cairo_move_to(cairo, run.baseline.x, run.baseline.y);
  pango_cairo_show_glyph_string(cairo, run.Font(), run.glyphs->glyphs);
  if (const float thickening = Thickening(layout, run); thickening > 0) StrokeRun(cairo, run, 0, thickening);
  // Pango's call above draws glyphs alone, so the underline is added by hand, in the colour still
  // set.
  if (run.Find(PANGO_ATTR_UNDERLINE)) {
    const float size = layout.FontSize();
    cairo_rectangle(cairo, run.baseline.x, run.baseline.y + size * kUnderlineDepth, run.width, size * kUnderlineWidth);
    cairo_fill(cairo);
  }
}

/// Draws into a bitmap whose top left corner is `corner` in the space of the lines.
void Paint(Bitmap& bitmap, const TextLayout& layout, Color fill, Color outline, float scale, Vec2 corner) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                 bitmap.width, bitmap.height, bitmap.width * 4);
  cairo_t* cairo = cairo_create(surface);
  // Scaling first keeps the shift in layout units: with a corner at -5 and a scale of 2, the
  // layout's 0 lands on pixel 10.
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, -corner.x, -corner.y);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_tolerance(cairo, kCurveTolerance);
  const std::vector<Run> runs = RunsOf(layout.Lines());
  if (layout.Outline() > 0) {
    for (const Run& run : runs) DrawOutline(cairo, layout, run, outline);
  }
  for (const Run& run : runs) DrawFill(cairo, layout, run, fill);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  // Cairo keeps blue first.
  for (size_t i = 0; i < bitmap.pixels.size(); i += 4) std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
  bitmap.Unpremultiply();
}

}  // namespace

TextBitmap TextBitmap::Draw(const TextLayout& layout, Color fill, Color outline, float pixelsPerUnit) {
  PangoRectangle ink;
  pango_layout_get_extents(layout.Lines(), &ink, nullptr);
  TextBitmap bitmap;
  if (ink.width <= 0 || ink.height <= 0) return bitmap;

  // Room for what the ink extents leave out: the outline, its drop, half the thickening and one
  // pixel for soft edges. Half of kCyrillicThickening is 0.035, which the 0.055 also covers.
  const float margin = layout.Outline() + layout.FontSize() * (kThickening + kOutlineDrop) + 1 / pixelsPerUnit;
  const Vec2 corner = Vec2(ink.x, ink.y) / float{PANGO_SCALE} - margin;
  const Vec2 size = (Vec2(ink.width, ink.height) / float{PANGO_SCALE} + 2 * margin) * pixelsPerUnit;
  bitmap.corner = layout.Origin() + corner;
  // Rounding up keeps the last partial pixel. A side past the limit is cropped, since Paint's
  // scale stays the same.
  const glm::ivec2 pixels = glm::min(glm::ceil(size), Vec2(kLargestSide));
  bitmap.image = Bitmap(pixels.x, pixels.y);
  Paint(bitmap.image, layout, fill, outline, pixelsPerUnit, corner);
  return bitmap;
}

}  // namespace nayvo
