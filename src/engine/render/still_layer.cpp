#include "engine/render/still_layer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/app/window.h"

namespace nayvo {
namespace {

/// Below this, drawing them costs about as much as copying the picture, which the rasteriser fills on every thread.
constexpr uint32_t kWorthKeeping = 3000;

bool CanKeepStill(const DrawItem& item) {
  const Material& material = *item.material;
  if (item.changing || material.blend != Material::Blend::Opaque || !material.depthTest) return false;
  // A render texture is drawn anew every frame.
  return std::ranges::none_of(material.textures, [](const auto& entry) { return entry.second->IsUpsideDown(); });
}

}  // namespace

void StillLayer::Draw(const std::vector<DrawItem>& items, const View& view, const Lighting& lighting, Color background,
                      const Texture* backdrop, const RenderTexture& target) {
  std::vector<DrawItem> still, rest;
  std::string layer;
  AppendBytes(layer, background, view.viewProjection, view.position, view.width, view.height, lighting.toLight,
              lighting.color, lighting.glossyByPixel, backdrop ? backdrop->Version() : 0);
  stillness_.Split(items, CanKeepStill, still, rest, layer);
  uint32_t triangles = 0;
  for (const DrawItem& item : still) triangles += item.section.count / 3;

  // A picture that would be drawn again at once, say over a backdrop that is always changing, is not worth making.
  const bool settled = layer == drawnFrom_ || layer == lastLayer_;
  if (triangles < kWorthKeeping || !settled) {
    lastLayer_ = std::move(layer);
    target.BeginDrawing();
    ClearTo(background);
    DrawSurfaces(items, view, lighting, backdrop);
    return;
  }
  const RenderTexture& picture = RenderTexture::Sized(picture_, target.Width(), target.Height());
  if (layer != drawnFrom_) {
    picture.BeginDrawing();
    ClearTo(background);
    DrawSurfaces(still, view, lighting, backdrop);
    drawnFrom_ = std::move(layer);
  }
  target.BeginDrawing();
  FillWithDepth(picture);
  // A software rasteriser then fills the copy while the rest are handed to it.
  if (Window::IsSoftwareRasteriser()) glFlush();
  DrawSurfaces(rest, view, lighting);
}

}  // namespace nayvo
