/*
 * Sums up a draw call as bytes that can be compared with those of an earlier one, and makes the
 * dot texture that quads share.
 */
#include "engine/render/drawable.h"

namespace nayvo {

std::string Describe(const DrawItem& item) {
  const Material& material = *item.material;
  std::string bytes = material.shader;
  // Versions stand in for the contents of buffers and textures, which keeps the string short.
  AppendBytes(bytes, item.buffers->Version(), item.section.first, item.section.count, item.world, item.glossy,
              material.overlay, material.twoSided, material.order);
  for (const auto& [name, value] : material.values) AppendBytes(bytes, value);
  for (const auto& [name, texture] : material.textures) AppendBytes(bytes, texture->Version());
  return bytes;
}

std::shared_ptr<Texture> QuadBatch::SoftDot() {
  // Held weakly, so the texture goes with its last user and is made again on the next call.
  static std::weak_ptr<Texture> shared;
  if (auto texture = shared.lock()) return texture;
  constexpr int kSize = 32;
  Bitmap dot(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Runs from about 0 in the middle to 1 at the middle of an edge; smoothstep clamps the
      // corners, at about 1.41, to full transparency.
      const float reach = glm::length(Vec2(x, y) / (kSize - 1.f) * 2.f - 1.f);
      dot.Set(x, y, {1, 1, 1, 1 - glm::smoothstep(0.1f, 1.f, reach)});
    }
  }
  auto texture = std::make_shared<Texture>(std::move(dot));
  shared = texture;
  return texture;
}

}  // namespace nayvo
