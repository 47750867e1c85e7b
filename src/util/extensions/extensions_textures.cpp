/*
 * Scales, crops, fits, trims and encodes textures. Resizing is done by drawing: a temporary stage
 * with a textured card and a camera is rendered into a target, whose pixels are read back into a
 * new texture. Cropping copies pixel by pixel instead, and both the atlas cut and the trim end
 * there. Rectangles and margins count rows from the bottom while bitmaps store them from the top,
 * so pixel access here has to flip the row.
 */
#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "util/extensions/extensions.h"

namespace nayvo {
namespace {

/// Nothing of the game is on this layer, so the camera below sees only its card.
constexpr int kStageLayer = 31;

Color FromBottom(const Bitmap& bitmap, int column, int row) { return bitmap.At(column, bitmap.height - 1 - row); }

/// Pixels past the source's top or right edge repeat that edge.
Extensions::TexturePtr Crop(const Bitmap& source, int left, int bottom, int width, int height) {
  Bitmap cropped(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Clamping the index is what repeats the edge: a cut of 4 columns from column 6 of a source
      // 8 wide reads columns 6, 7, 7 and 7.
      const Color color =
          FromBottom(source, std::min(left + column, source.width - 1), std::min(bottom + row, source.height - 1));
      cropped.Set(column, height - 1 - row, color);
    }
  }
  return std::make_shared<Texture>(std::move(cropped));
}

/// A card that fills the view of an orthographic camera of size 1.
std::shared_ptr<Mesh> Card(float aspect) {
  auto card = std::make_shared<Mesh>();
  QuadBatch::AddQuad(card->vertices, kForward, kRight * aspect, kUp, kWhite);
  card->indices = {0, 1, 2, 0, 2, 3};
  return card;
}

}  // namespace

Extensions::TexturePtr Extensions::Scale(const TexturePtr& src, float scale, const Material* mat) {
  if (scale > 1) Log::Error("Error scale");
  // A factor of exactly 1 gives back the same shared texture without logging an error. Below that
  // the sides are cut to whole pixels, so 10 by 3 at 0.25 asks for 2 by 0, which Resize refuses
  // with an exception.
  if (!src || scale >= 1) return src;
  return Resize(src, static_cast<int>(src->Width() * scale), static_cast<int>(src->Height() * scale), mat);
}

Extensions::TexturePtr Extensions::Resize(const TexturePtr& src, int targetX, int targetY, const Material* mat) {
  if (!src) return nullptr;
  if (targetX <= 0 || targetY <= 0) throw Error("a texture cannot be {} by {}", targetX, targetY);
  Object& stage = Object::Create("Resize");
  stage.layer = kStageLayer;
  auto& card = stage.Add<MeshRenderer>();
  card.SetMesh(Card(static_cast<float>(targetX) / targetY));
  card.materials = {mat ? *mat : QuadBatch::DefaultMaterial()};
  // The texture is set on the card's own copy of the material, so the caller's one keeps its
  // settings.
  card.materials[0].SetTexture("_MainTex", src);

  auto& camera = stage.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 1;
  camera.cullingMask = 1u << kStageLayer;
  camera.background = Color(0);
  const RenderTexture target(targetX, targetY);
  Guarded([&] { Renderer::Draw(camera, target); });
  // The picture is in the target by now, so the stage can go before the pixels are read.
  stage.DestroyNow();
  return std::make_shared<Texture>(target.ReadBack());
}

Extensions::TexturePtr Extensions::CreateTextureFromAtlas(const Texture& mainTexture, Rect rect, int fullWidth,
                                                          int fullHeight) {
  const Vec2 full(fullWidth, fullHeight);
  // Corner and size are clamped separately, and fractions are dropped. In an atlas 100 wide, a
  // rectangle from 90 to 130 keeps its width of 40 and runs past the edge, which Crop fills by
  // repetition.
  const glm::ivec2 corner = glm::clamp(rect.min, Vec2(0), full);
  const glm::ivec2 size = glm::clamp(rect.Size(), Vec2(0), full);
  return size.x > 0 && size.y > 0 ? Crop(mainTexture.Pixels(), corner.x, corner.y, size.x, size.y) : nullptr;
}

std::string Extensions::SafeEncodePNG(const Texture& tex) {
  const auto* drawn = dynamic_cast<const RenderTexture*>(&tex);
  return drawn ? drawn->ReadBack().EncodePng() : tex.Pixels().EncodePng();
}

Rect Extensions::BestFit(const Texture& tex, float width, float height, float scale, bool isRotate) {
  const float upright = static_cast<float>(tex.Width()) / tex.Height();
  const float ratio = isRotate ? 1 / upright : upright;
  // The height decides when the box is wider in shape than the texture. A 200 by 100 texture in a
  // 300 by 100 box has ratio 2 against 3, so it becomes 200 by 100 with its corner at (50, 0).
  // With a width of 0 the corner turns negative, since the result is centred on 0.
  const bool fitsHeight = width <= 0 || (height > 0 && width / height >= ratio);
  const Vec2 size = scale * (fitsHeight ? Vec2(height * ratio, height) : Vec2(width, width / ratio));
  const Vec2 corner = (Vec2(width, height) - size) * 0.5f;
  return {corner, corner + size};
}

Extensions::Margins Extensions::GetTrimMaxValue(const Texture& texture) {
  const Bitmap& pixels = texture.Pixels();
  // These starting values survive when no pixel is visible, which is where the huge `down` and
  // `left` come from. Otherwise, visible columns 2 to 5 in a width of 8 give 2 on the left and 8 -
  // 1 - 5 = 2 on the right.
  glm::ivec2 lowest(INT_MAX);
  glm::ivec2 highest(0);
  for (glm::ivec2 at(0); at.y < pixels.height; ++at.y) {
    for (at.x = 0; at.x < pixels.width; ++at.x) {
      if (FromBottom(pixels, at.x, at.y).a == 0) continue;
      lowest = glm::min(lowest, at);
      highest = glm::max(highest, at);
    }
  }
  return {
      .up = pixels.height - 1 - highest.y, .down = lowest.y, .left = lowest.x, .right = pixels.width - 1 - highest.x};
}

Extensions::TexturePtr Extensions::TrimCustom(const Texture& src, int up, int down, int left, int right) {
  const Margins clear = GetTrimMaxValue(src);
  // The sums are done in 64 bits because margins can be as large as the largest integer, and
  // subtracting two of them would overflow an int.
  const auto margin = [](int given, int found) -> std::int64_t { return given == -1 ? found : given; };
  const std::int64_t bottom = margin(down, clear.down);
  const std::int64_t side = margin(left, clear.left);
  const std::int64_t width = src.Width() - side - margin(right, clear.right);
  const std::int64_t height = src.Height() - bottom - margin(up, clear.up);
  // Of the negative margins -1 alone has a meaning, so -2 is refused. A picture with no visible
  // pixel also ends here if `down` or `left` is -1.
  if (width <= 0 || height <= 0 || std::min({up, down, left, right}) < -1)
    throw Error("these margins leave no texture");
  return Crop(src.Pixels(), side, bottom, width, height);
}

}  // namespace nayvo
