/*
 * Decodes, encodes, edits and scales images held as bytes. The methods share one layout, in which
 * pixel (x, y) starts at byte (y * width + x) * 4. At and Set convert between those bytes and
 * colours from 0 to 1. Nothing records whether the pixels are premultiplied, so the caller has to
 * keep track.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/error.h"

namespace nayvo {

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {
  // The bytes already start at zero, and an empty bitmap has no first pixel to set.
  if (pixels.empty() || fill == Color(0)) return;
  Set(0, 0, fill);
  // Each byte repeats the one four before it, so the first pixel spreads through the whole image.
  for (size_t i = 4; i < pixels.size(); ++i) pixels[i] = pixels[i - 4];
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  Bitmap bitmap;
  // The trailing 4 asks for four channels whatever the file holds; the pointer frees stb's memory
  // even if the copy throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &bitmap.width, &bitmap.height, nullptr, 4),
      &stbi_image_free);
  if (!decoded) throw Error("not an image");
  bitmap.pixels.assign(decoded.get(), decoded.get() + static_cast<size_t>(bitmap.width) * bitmap.height * 4);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
  };
  if (pixels.empty() || !stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4)) {
    throw Error("cannot encode a {} by {} image", width, height);
  }
  return png;
}

Color Bitmap::At(int x, int y) const {
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return Color(p[0], p[1], p[2], p[3]) / 255.f;
}

void Bitmap::Set(int x, int y, Color color) {
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(Clamp01(color[i]) * 255 + 0.5f);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const int left = std::max(x, 0);
  // Ten columns pasted at x = -3 start at column 0, read from source column 3 and copy 7. A count
  // of 0 or less means nothing overlaps.
  const int count = std::min(x + source.width, width) - left;
  for (int row = std::max(y, 0); count > 0 && row < std::min(y + source.height, height); ++row) {
    std::memcpy(&pixels[(static_cast<size_t>(row) * width + left) * 4],
                &source.pixels[(static_cast<size_t>(row - y) * source.width + left - x) * 4], count * 4);
  }
}

Bitmap Bitmap::Shrunk(int factor) const {
  // Columns and rows that do not fill a block are dropped: width 10 by factor 4 gives 2.
  Bitmap small(width / factor, height / factor);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      Color sum(0);
      for (int i = 0; i < factor * factor; ++i) {
        const Color color = At(x * factor + i % factor, y * factor + i / factor);
        // Weighting by alpha keeps clear pixels from tinting the mean: one opaque red among three
        // clear ones gives red at alpha 0.25.
        sum += Color(Vec3(color) * color.a, color.a);
      }
      // A fully clear block stays zero, which avoids dividing by zero.
      if (sum.a > 0) small.Set(x, y, Color(Vec3(sum) / sum.a, sum.a / (factor * factor)));
    }
  }
  return small;
}

void Bitmap::Premultiply() {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    if (pixels[i + 3] == 255) continue;
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, so 100.
    for (size_t k = i; k < i + 3; ++k) pixels[k] = (pixels[k] * pixels[i + 3] + 127) / 255;
  }
}

void Bitmap::Unpremultiply() {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    if (pixels[i + 3] == 255 || pixels[i + 3] == 0) continue;
    // This rounds down, so 100 at alpha 128 comes back as 199, not 200. The limit catches colours
    // above their alpha.
    for (size_t k = i; k < i + 3; ++k) pixels[k] = std::min(255, pixels[k] * 255 / pixels[i + 3]);
  }
}

}  // namespace nayvo
