/*
 * Paints textures with Cairo. A drawing call builds a path in the current coordinates, sets the
 * ink as the source and then fills or strokes, which also clears the path for the next call.
 * Placed and Clipped change the coordinates or the clip while a callback runs and put them back
 * afterwards. Pixels and SavePicture read the finished surface.
 */
#include "bake/kit/picture.h"

#include <cairo.h>

#include "bake/frame/cairo_bitmap.h"
#include "bake/kit/curves.h"

namespace nayvo::bake {
namespace {

constexpr int kCurveSteps = 20;

void AddStop(cairo_pattern_t* pattern, float offset, Tint tint) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, tint.red, tint.green, tint.blue, tint.alpha);
}

}  // namespace

Picture::Picture(int width, int height, Tint background) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  context_.reset(cairo_create(surface), cairo_destroy);
  // The context holds its own reference to the surface, so this gives up ours, and the surface
  // lives as long as the context.
  cairo_surface_destroy(surface);
  cairo_set_line_cap(Cairo(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(Cairo(), CAIRO_LINE_JOIN_ROUND);
  Wash(background);
}

void Picture::Trace(std::string_view path) {
  for (const Contour& contour : ParsePath(path, kCurveSteps)) {
    // Without this the first cairo_line_to would join the contour to the end of the one before.
    cairo_new_sub_path(Cairo());
    for (const Vec2 point : contour.points) cairo_line_to(Cairo(), point.x, point.y);
    if (contour.closed) cairo_close_path(Cairo());
  }
}

void Picture::Load(const Ink& ink) {
  // Flat inks leave both points at zero. A gradient whose points coincide has no direction, so it
  // too is painted in its first colour.
  if (ink.from == ink.to) {
    cairo_set_source_rgba(Cairo(), ink.first.red, ink.first.green, ink.first.blue, ink.first.alpha);
    return;
  }
  cairo_pattern_t* gradient = cairo_pattern_create_linear(ink.from.x, ink.from.y, ink.to.x, ink.to.y);
  AddStop(gradient, 0, ink.first);
  AddStop(gradient, 1, ink.last);
  // Cairo fixes the gradient to the coordinates in force at this call, so a gradient's points are
  // read in those of the caller.
  cairo_set_source(Cairo(), gradient);
  cairo_pattern_destroy(gradient);
}

Picture& Picture::FillTraced(const Ink& ink) {
  Load(ink);
  cairo_fill(Cairo());
  return *this;
}

Picture& Picture::Fill(std::string_view path, const Ink& ink) {
  Trace(path);
  return FillTraced(ink);
}

Picture& Picture::Fill(const Outline& outline, Vec2 at, const Ink& ink) {
  // On an empty path the first cairo_line_to only sets the start, and filling closes the figure by
  // itself.
  for (const Vec2 point : outline) cairo_line_to(Cairo(), at.x + point.x, at.y - point.y);
  return FillTraced(ink);
}

Picture& Picture::Stroke(std::string_view path, float width, const Ink& ink) {
  Trace(path);
  Load(ink);
  // The width is in current coordinates as well: .025 inside a 128 pixel pattern tile is 3.2
  // pixels.
  cairo_set_line_width(Cairo(), width);
  cairo_stroke(Cairo());
  return *this;
}

Picture& Picture::Line(Vec2 from, Vec2 to, float width, const Ink& ink) {
  cairo_move_to(Cairo(), from.x, from.y);
  cairo_line_to(Cairo(), to.x, to.y);
  // Stroke adds to the path that is already there, so it draws the line built above.
  return Stroke("", width, ink);
}

Picture& Picture::Rectangle(Vec2 corner, Vec2 size, const Ink& ink, float radius) {
  // The rounded outline is centred on its origin: a corner at (10, 20) with size (40, 30) puts it
  // at (30, 35).
  if (radius > 0) return Fill(RoundedOutline(size, radius), corner + size / 2.f, ink);
  cairo_rectangle(Cairo(), corner.x, corner.y, size.x, size.y);
  return FillTraced(ink);
}

Picture& Picture::Oval(Vec2 centre, Vec2 radii, const Ink& ink) {
  // Restoring the state does not drop the path, so the unit circle stays stretched to the radii,
  // while the ink is loaded in the caller's coordinates.
  Placed({centre, radii}, [&] { cairo_arc(Cairo(), 0, 0, 1, 0, kTurn); });
  return FillTraced(ink);
}

Picture& Picture::Glow(Vec2 centre, Vec2 radii, Tint tint) {
  constexpr float kStops = 8;
  return Placed({centre, radii}, [&] {
    cairo_pattern_t* spot = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    for (float i = 0; i <= kStops; ++i) AddStop(spot, i / kStops, tint.Faded(tint.alpha * Ramp(kStops, 0, i)));
    // Set while the scale is in force, which stretches the round spot into an oval.
    cairo_set_source(Cairo(), spot);
    cairo_pattern_destroy(spot);
    cairo_rectangle(Cairo(), -1, -1, 2, 2);
    cairo_fill(Cairo());
  });
}

Picture& Picture::Wash(const Ink& ink) {
  Load(ink);
  cairo_paint(Cairo());
  return *this;
}

Picture& Picture::Text(const std::string& text, Vec2 centre, float size, const Ink& ink) {
  constexpr float kThickening = .055f;
  cairo_select_font_face(Cairo(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(Cairo(), size);
  cairo_text_extents_t box;
  cairo_text_extents(Cairo(), text.c_str(), &box);
  // Centres the visible ink, not the advance of the text. With a width of 50, a bearing of 2 and a
  // centre at 100, the pen starts at 73 and the ink covers 75 to 125.
  cairo_move_to(Cairo(), centre.x - box.width / 2 - box.x_bearing, centre.y - box.height / 2 - box.y_bearing);
  cairo_text_path(Cairo(), text.c_str());
  Load(ink);
  // Keeps the path so that the same letters can be outlined too, which thickens them: at size 40
  // the pen is 2.2 wide and adds 1.1 on each side.
  cairo_fill_preserve(Cairo());
  return Stroke("", size * kThickening, ink);
}

Picture& Picture::Draw(const Picture& other, Vec2 corner) {
  cairo_set_source_surface(Cairo(), cairo_get_target(other.Cairo()), corner.x, corner.y);
  cairo_paint(Cairo());
  return *this;
}

Picture& Picture::Placed(const Placing& placing, const std::function<void()>& draw) {
  cairo_save(Cairo());
  cairo_translate(Cairo(), placing.at.x, placing.at.y);
  cairo_rotate(Cairo(), glm::radians(placing.degrees));
  // Cairo applies the last change to a point first, so drawings are scaled, then turned, then
  // moved.
  cairo_scale(Cairo(), placing.scale.x, placing.scale.y);
  draw();
  cairo_restore(Cairo());
  return *this;
}

Picture& Picture::Clipped(std::string_view path, const std::function<void()>& draw) {
  // An empty placing leaves the coordinates alone. It is used for its save and restore, which lift
  // the clip again.
  return Placed({}, [&] {
    Trace(path);
    cairo_clip(Cairo());
    draw();
  });
}

Vec2 Picture::Size() const {
  cairo_surface_t* surface = cairo_get_target(Cairo());
  return {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

Bitmap Picture::Pixels() const { return BitmapOf(cairo_get_target(Cairo())); }

void SavePicture(Output& out, const std::string& path, const Picture& picture) {
  out.Write(path + ".png", picture.Pixels().EncodePng());
}

}  // namespace nayvo::bake
