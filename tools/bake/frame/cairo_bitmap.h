#pragma once

#include "engine/render/bitmap.h"

struct _cairo_surface;

namespace nayvo::bake {

/// The pixels of a 32-bit cairo image.
Bitmap BitmapOf(_cairo_surface* image);

}  // namespace nayvo::bake
