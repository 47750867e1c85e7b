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
  /// Fills the target with the picture and returns the items that it leaves to draw, or clears the target to
  /// `background` and returns all of them where too few keep still to be worth it.
  std::vector<DrawItem> Draw(const std::vector<DrawItem>& items, const View& view, const Lighting& lighting,
                             Color background, const RenderTexture& target);

 private:
  Stillness stillness_;
  std::unique_ptr<RenderTexture> picture_;
  /// The bytes of all that the picture was drawn from.
  std::string drawnFrom_;
};

}  // namespace nayvo
