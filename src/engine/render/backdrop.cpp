/*
 * Draws the items into one texture, blurs that into a smaller one, and keeps the result. Draw
 * compares a byte description of its inputs with the last one and draws again only on a
 * difference.
 */
#include "engine/render/backdrop.h"

namespace nayvo {
namespace {

constexpr float kBlurOfHeight = 0.0045f;

// Whatever changes the picture must go in here, or Draw would return an outdated one.
std::string Describe(const Camera& camera, const std::vector<DrawItem>& items, const View& view,
                     const Lighting& lighting) {
  std::string bytes;
  AppendBytes(bytes, camera.softness, camera.background, view.viewProjection, view.width, view.height, lighting.toLight,
              lighting.color);
  for (const DrawItem& item : items) bytes += Describe(item);
  return bytes;
}

}  // namespace

const RenderTexture& Backdrop::Draw(const Camera& camera, const std::vector<DrawItem>& items, const View& view,
                                    const Lighting& lighting) {
  std::string description = Describe(camera, items, view, lighting);
  if (description == drawnFrom_) return *soft_;
  drawnFrom_ = std::move(description);

  const float reach = camera.softness * kBlurOfHeight;
  RenderTexture::Sized(sharp_, view.width / 2, view.height / 2).BeginDrawing();
  ClearTo(camera.background);
  DrawSurfaces(items, view, lighting);
  RenderTexture::Sized(soft_, view.width / 4, view.height / 4).BeginDrawing();
  // The reach is a share of the height: at 1600 by 800, 0.01 becomes 0.005 across, which is 8 view
  // pixels both ways.
  FillWith(*sharp_, {reach * view.height / view.width, reach});
  return *soft_;
}

}  // namespace nayvo
