#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/stillness.h"
#include "engine/render/surface_pass.h"

namespace nayvo {

/// A picture, with its depth, of the opaque things in view that have stayed as they were since the frame before. A
/// frame then copies it and draws only the rest: a software rasteriser moves every triangle on one thread, and most
/// of a room keeps still. It is drawn again when one of those things moves, or the view or the light does.
class StillLayer {
 public:
  /// Draws the items over `background` into the target, with a backdrop behind them if there is one: those that keep
  /// still by copying the picture, unless too few do for that to be worth it.
  void Draw(const std::vector<DrawItem>& items, const View& view, const Lighting& lighting, Color background,
            const Texture* backdrop, const RenderTexture& target);

 private:
  Stillness stillness_;
  std::unique_ptr<RenderTexture> picture_;
  /// The bytes of all that the picture was drawn from.
  std::string drawnFrom_;
  /// Those of what kept still in the frame before, when no picture was drawn of it.
  std::string lastLayer_;
};

}  // namespace nayvo
