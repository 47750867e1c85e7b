#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <stb/stb_image.h>

#include <utility>

namespace nayvo {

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
      bitmap_ = Bitmap(width_, height_, kWhite);
    }
  }
  return bitmap_;
}

Bitmap& Texture::Edit() {
  Pixels();
  encoded_.clear();
  sent_ = false;
  return bitmap_;
}

void Texture::BindName(int unit) const {
  const bool isNew = !name_;
  if (isNew) glGenTextures(1, &name_);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_);
  if (!isNew) return;
  // Blending two mip levels would double the cost of every textured pixel on a software rasteriser.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
  BindName(unit);
  if (std::exchange(sent_, true)) return;
  Bitmap premultiplied = Pixels();
  premultiplied.Premultiply();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, premultiplied.width, premultiplied.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               premultiplied.pixels.data());
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // The file is far smaller than its pixels, and can be decoded again.
  if (!encoded_.empty()) bitmap_ = {};
}

}  // namespace nayvo
