#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace nayvo {

enum class Quality {
  Low,
  /// Adds smooth edges, blob shadows and crisp highlights. A graphics card smooths them by 4x multisampling, and a
  /// software rasteriser, which would pay for each sample, by blending along them afterwards.
  Medium,
  /// Adds the shadow map.
  High,
};

/// Draws the scene through its cameras. With no window open it makes a hidden one for its GL context.
class Renderer {
 public:
  /// Until it is set: Medium on a software rasteriser, High on anything else.
  static Quality GetQuality();
  static void SetQuality(Quality quality);

  /// Draws every running camera, those with a texture first, then the UI, and returns the picture of the screen.
  static const RenderTexture& DrawFrame();
  /// Draws one camera, running or not, into any texture.
  static void Draw(const Camera& camera, const RenderTexture& target);

  static Bitmap Screenshot() { return DrawFrame().ReadBack(); }
};

}  // namespace nayvo
