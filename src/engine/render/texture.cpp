/*
 * Keeps a picture as encoded bytes, decoded pixels or premultiplied mip levels, and derives each
 * from the one before when it is needed. Pixels() decodes, Ready() can build levels ahead of the
 * draw, and Bind() builds them if they are absent, sends them and frees them. While encoded bytes
 * are held they are the source and the pixels may be dropped; after Edit() the pixels are the only
 * source. GL is called in BindName, Bind and the destructor.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/parallel.h"

namespace nayvo {
namespace {

/// The next mip level. A software rasteriser would first spend a quarter of a second compiling shaders to make these.
Bitmap Halved(const Bitmap& image) {
  Bitmap half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  // Byte offsets to the neighbours on the right and below. Along a side of one pixel they are 0,
  // so that pixel is averaged with itself instead of reading past the end.
  const size_t right = image.width > 1 ? 4 : 0;
  const size_t below = image.height > 1 ? image.width * 4 : 0;
  uint8_t* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* in = &image.pixels[2 * y * below];
    for (int x = 0; x < half.width; ++x, in += 8) {
      // Adding 2 rounds to nearest: a sum of 7 gives 9 / 4 = 2. With an odd size the last column
      // or row is left out, as 5 pixels become 2.
      for (size_t k = 0; k < 4; ++k) *out++ = (in[k] + in[k + right] + in[k + below] + in[k + below + right] + 2) / 4;
    }
  }
  return half;
}

/// The image premultiplied, followed by its mip levels if it has them.
std::vector<Bitmap> LevelsOf(Bitmap image, bool mipmaps) {
  std::vector<Bitmap> levels{std::move(image)};
  // Premultiplying comes before halving, so that the hidden colour of transparent pixels does not
  // bleed into the averages. The chain runs down to 1x1: 8x2, 4x1, 2x1, 1x1.
  levels[0].Premultiply();
  while (mipmaps && (levels.back().width > 1 || levels.back().height > 1)) levels.push_back(Halved(levels.back()));
  return levels;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(const ResourceFile& file) { return FromEncoded(file.bytes, file.Name()); }

std::shared_ptr<Texture> Texture::FromEncoded(std::string bytes, std::string name) {
  int width = 0;
  int height = 0;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, nullptr))
    throw Error("not an image");
  std::shared_ptr<Texture> texture(new Texture(width, height));
  texture->encoded_ = std::move(bytes);
  texture->fileName_ = std::move(name);
  return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
  // Never freed, so its destructor makes no GL call while the program exits.
  static const auto& white = *new std::shared_ptr<Texture>(std::make_shared<Texture>(Bitmap(1, 1, kWhite)));
  return white;
}

Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {}

Texture::~Texture() {
  if (name_) glDeleteTextures(1, &name_);
}

const Bitmap& Texture::Pixels() const {
  if (bitmap_.pixels.empty() && !encoded_.empty()) {
    try {
      bitmap_ = Bitmap::Decode(encoded_);
    } catch (const Error& error) {
      Errors::Report(fmt::format("{}: {}", fileName_, error.what()));
      // White of the size the header gave stands in, and since the bitmap is no longer empty, the
      // next call does not decode and report again.
      bitmap_ = Bitmap(width_, height_, kWhite);
    }
  }
  return bitmap_;
}

uint64_t Texture::NextVersion() {
  static std::atomic<uint64_t> versions = 0;
  return ++versions;
}

Bitmap& Texture::Edit() {
  // Decoding must come before the encoded bytes are cleared. Ready-made levels go too, or Bind
  // would send the old picture. Sending and versioning are triggered here and not by the writes,
  // so call this again for changes made after a draw.
  Pixels();
  encoded_.clear();
  levels_ = {};
  sent_ = false;
  version_ = NextVersion();
  return bitmap_;
}

void Texture::BindName(int unit) const {
  const bool isNew = !name_;
  if (isNew) glGenTextures(1, &name_);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_);
  // The filter and wrap modes belong to the GL texture and are set once, when it is made.
  if (!isNew) return;
  // Blending two mip levels would double the cost of every textured pixel on a software rasteriser.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::Ready(std::span<const Texture* const> textures) {
  std::vector<const Texture*> due;
  for (const Texture* texture : textures) {
    const bool waiting = texture && !texture->sent_ && texture->levels_.empty();
    // A texture with no source of pixels is passed over, and one listed twice is taken once, so
    // that no two threads write the same levels.
    if (waiting && (!texture->encoded_.empty() || !texture->bitmap_.pixels.empty()) &&
        std::ranges::find(due, texture) == due.end())
      due.push_back(texture);
  }
  // One is readied as quickly where it is drawn.
  if (due.size() < 2) return;
  ParallelFor(due.size(), [&](size_t i) {
    const Texture& texture = *due[i];
    try {
      texture.levels_ = LevelsOf(texture.bitmap_.pixels.empty() ? Bitmap::Decode(texture.encoded_) : texture.bitmap_,
                                 texture.mipmaps);
    } catch (const Error&) {
      // Left for Bind, which reports it.
    }
  });
}

void Texture::Bind(int unit) const {
  BindName(unit);
  if (std::exchange(sent_, true)) return;
  if (levels_.empty()) {
    Pixels();
    // A file is far smaller than its pixels and can be decoded again, so those are not kept.
    levels_ = LevelsOf(encoded_.empty() ? bitmap_ : std::exchange(bitmap_, {}), mipmaps);
  }
  // If Ready made the levels, pixels decoded earlier by Pixels() may still be here. A reference it
  // returned therefore sees an empty bitmap after this.
  if (!encoded_.empty()) bitmap_ = {};
  for (size_t level = 0; level < levels_.size(); ++level) {
    const Bitmap& image = levels_[level];
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
  }
  levels_ = {};
}

}  // namespace nayvo
