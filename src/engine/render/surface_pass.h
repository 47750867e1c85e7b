#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace nayvo {

class RenderTexture;
class Shader;

struct Lighting {
  Vec3 toLight{0};
  Color color = kWhite;
  /// Lighting by the vertex is far cheaper, and on matte surfaces looks the same.
  bool glossyByPixel = false;
  /// The rest holds only when the shadow map is drawn and bound.
  bool shadows = false;
  Mat4 shadowMatrix{1};
  float shadowBias = 0;
};

/// Draws the items that the view can see into the bound framebuffer: the opaque ones by shader and from front to
/// back, to save on overdraw, and then the blended ones from back to front. A backdrop fills what the opaque ones
/// leave.
void DrawSurfaces(const std::vector<DrawItem>& items, const View& view, const Lighting& lighting,
                  const Texture* backdrop = nullptr);

/// Whether any of `bounds` may be in view.
bool IsVisible(const Bounds& bounds, const Mat4& viewProjection);

/// Draws a section of an item with a shader that is in use, into the bound framebuffer.
void DrawTriangles(const DrawItem& item, Mesh::Section section, const Shader& shader);

/// Clears the bound framebuffer and its depth.
void ClearTo(Color color);

/// Fills the bound framebuffer with a texture, smeared across by `blurStep.x` and down by `blurStep.y`, in texture
/// coordinates.
void FillWith(const Texture& texture, Vec2 blurStep = Vec2(0));

/// Fills the bound framebuffer, which has the texture's size, with it, and smooths its stepped edges by blending
/// along them: antialiasing for one pass, where multisampling has a software rasteriser fill each pixel four times.
void FillSmoothed(const Texture& texture);
/// Fills the viewport with what was drawn into a picture, colour and depth.
void FillWithDepth(const RenderTexture& picture);

}  // namespace nayvo
