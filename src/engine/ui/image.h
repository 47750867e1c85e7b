#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace nayvo {

/// Shows a sprite, or a plain colour when it has none.
class Image : public Graphic {
 public:
  /// How `fillAmount` cuts the picture: from the left, from the bottom, or clockwise from the top.
  /// A sliced sprite is shortened instead of cut, so a bar keeps its round end.
  enum class Fill { Horizontal, Vertical, Radial };

  std::shared_ptr<Sprite> sprite;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  /// Whether a sprite without slices fills the rectangle, or keeps its shape inside it.
  bool stretch = false;
  /// Draws with this material's shader and properties instead of the UI's own.
  std::optional<Material> material;

  /// Makes the rectangle as large as the sprite.
  void SetNativeSize();

  void Draw(const DrawState& state, DrawList& list) override;

 private:
  void Load(const Fields& fields) override;
  std::vector<Corner> Shape(Rect area) const;
};

}  // namespace nayvo
