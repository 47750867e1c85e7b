/*
 * Copies a cairo image into a Bitmap as plain red, green, blue and alpha bytes.
 */
#include "bake/frame/cairo_bitmap.h"

#include <cairo.h>

#include <stdexcept>

namespace nayvo::bake {

Bitmap BitmapOf(cairo_surface_t* image) {
  // Pending drawing must reach memory before the pixels are read.
  cairo_surface_flush(image);
  const auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image));
  if (!source) throw std::runtime_error("the picture is empty");

  Bitmap bitmap(cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
  for (auto byte = bitmap.pixels.begin(); byte != bitmap.pixels.end(); ++source) {
    // Cairo keeps alpha in the top byte, so 0x80402010 becomes 40, 20, 10, 80.
    for (const int shift : {16, 8, 0, 24}) *byte++ = *source >> shift & 255;
  }
  bitmap.Unpremultiply();
  return bitmap;
}

}  // namespace nayvo::bake
