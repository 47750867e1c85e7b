/*
 * Turns SVG text into PNG bytes: librsvg parses the drawing, cairo supplies an image of the
 * drawing's stated size to render into, and the bitmap is then encoded. GLib and cairo objects sit
 * in owning pointers, so they are released when a step throws. Library errors become exceptions
 * through Fail.
 */
#include "bake/frame/svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "bake/frame/cairo_bitmap.h"

namespace nayvo::bake {
namespace {

struct Unref {
  void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using Object = std::unique_ptr<T, Unref>;

[[noreturn]] void Fail(GError* error) {
  // The text belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

Object<RsvgHandle> Parse(std::string_view svg, const std::string& file) {
  // The stream borrows the bytes of `svg` and does not free them; they need to last only until the
  // synchronous parse below returns.
  const Object<GInputStream> stream(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
  // librsvg resolves relative links against this file. With no path the pointer stays null, and
  // unique_ptr does not call Unref for null.
  const Object<GFile> base(file.empty() ? nullptr : g_file_new_for_path(file.c_str()));
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  if (!handle) Fail(error);
  return Object<RsvgHandle>(handle);
}

}  // namespace

std::string SvgToPng(std::string_view svg, const std::string& file) {
  const Object<RsvgHandle> handle = Parse(svg, file);
  RsvgRectangle area{};
  // This fails when the size cannot be turned directly into pixels, as with a width in per cent.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &area.width, &area.height)) {
    throw std::runtime_error("the drawing needs a width and a height");
  }
  // An image has whole pixels, so a drawing 99.6 wide gets 100 columns.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(area.width), std::lround(area.height)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), context.get(), &area, &error)) Fail(error);
  return BitmapOf(surface.get()).EncodePng();
}

}  // namespace nayvo::bake
