#pragma once

#include <array>
#include <memory>

#include "engine/render/texture.h"

namespace nayvo {

/// A picture for the UI, one texel to a canvas unit. How it stretches is told by "slices.json" in its folder.
struct Sprite {
  static constexpr std::array kExtensions{".png"};
  static std::shared_ptr<Sprite> FromFile(const ResourceFile& file);

  std::shared_ptr<Texture> texture;
  /// The texels that do not stretch: left and bottom, right and top.
  Vec2 borderMin{0};
  Vec2 borderMax{0};
  /// The texels on every side of a sliced sprite, such as a shadow, that lie outside the image's rectangle.
  float overhang = 0;

  Vec2 Size() const { return {texture->Width(), texture->Height()}; }
  bool IsSliced() const { return borderMin + borderMax != Vec2(0); }
};

}  // namespace nayvo
