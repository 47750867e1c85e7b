#pragma once

#include "engine/render/camera.h"
#include "engine/render/surface_pass.h"

namespace nayvo {

/// The out-of-focus picture behind a close-up. It is drawn at half size and blurred at a quarter, and only again when
/// the camera or something in it has changed.
class Backdrop {
 public:
  const RenderTexture& Draw(const Camera& camera, const std::vector<DrawItem>& items, const View& view,
                            const Lighting& lighting);

 private:
  std::unique_ptr<RenderTexture> sharp_, soft_;
  /// The bytes of all that the picture was made from.
  std::string drawnFrom_;
};

}  // namespace nayvo
