#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/resources/resources.h"

namespace nayvo {

/// An image that can be drawn. (0, 0) is its top left corner, and shaders see it premultiplied.
/// It reaches the graphics card when it is first drawn, so making one needs no GL context.
class Texture {
 public:
  static constexpr std::array kExtensions{".png"};
  static std::shared_ptr<Texture> FromFile(const ResourceFile& file);
  /// Checks the file's header and leaves the decoding until the pixels are needed.
  static std::shared_ptr<Texture> FromEncoded(std::string bytes, std::string name);
  static const std::shared_ptr<Texture>& White();

  explicit Texture(Bitmap bitmap);
  Texture(const Texture&) = delete;
  virtual ~Texture();

  /// Set these before the first draw.
  bool repeats = true;
  bool mipmaps = true;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const Bitmap& Pixels() const;
  /// The pixels to change in place; they are sent again at the next draw.
  Bitmap& Edit();
  /// Changes whenever the pixels do, and differs between any two textures. A render texture changes whenever it is
  /// bound for drawing.
  uint64_t Version() const { return version_; }

  /// Decodes, premultiplies and halves, on helper threads, the pixels of those that have not reached the graphics
  /// card, so that their first draw only sends them. A new screen can bring several large pictures at once.
  static void Ready(std::span<const Texture* const> textures);

  /// True of a render texture: whoever shows one turns its v coordinate over.
  virtual bool IsUpsideDown() const { return false; }
  /// For code that draws.
  virtual void Bind(int unit) const;

 protected:
  Texture(int width, int height) : width_(width), height_(height) {}
  /// Makes the GL texture if need be, and binds it.
  void BindName(int unit) const;
  void MarkChanged() const { version_ = NextVersion(); }

  mutable unsigned name_ = 0;

 private:
  int width_;
  int height_;
  std::string fileName_;
  std::string encoded_;
  mutable Bitmap bitmap_;
  /// Made ready to send.
  mutable std::vector<Bitmap> levels_;
  mutable bool sent_ = false;
  mutable uint64_t version_ = NextVersion();

  static uint64_t NextVersion();
};

}  // namespace nayvo
