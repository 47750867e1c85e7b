/*
 * Decides whether a simplified set of triangles still shows a picture in the right places. For
 * each vertex of the full set it finds the nearest points on the coarse triangles and compares the
 * texture there with the vertex's own. One matching candidate is enough for a vertex, and one
 * vertex without a match fails the whole form.
 */
#include "bake/kit/picture_match.h"

#include <algorithm>
#include <limits>
#include <set>

namespace nayvo::bake {
namespace {

/// The point of triangle abc nearest to p, by its weights on the three corners.
Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  // Tests the corners and edges in turn and returns as soon as p lies in the region of one; what
  // is left projects inside the triangle. The weights add up to 1. Beside the middle of an edge ab
  // of length 2, d1 is 2 and d3 is -2, which gives half to a and half to b.
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return {1, 0, 0};
  const Vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return {0, 1, 0};
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return {1 - d1 / (d1 - d3), d1 / (d1 - d3), 0};
  const Vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return {0, 0, 1};
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return {1 - d2 / (d2 - d6), 0, d2 / (d2 - d6)};
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
    const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return {0, 1 - w, w};
  }
  const float scale = 1 / (va + vb + vc);
  return {1 - (vb + vc) * scale, vb * scale, vc * scale};
}

Color Texel(const Bitmap& picture, Vec2 uv) {
  // The remainder of a negative number is negative, hence the second one: -.25 of 8 pixels is -2,
  // which wraps to 6.
  const auto wrap = [](float t, int size) { return (static_cast<int>(std::floor(t * size)) % size + size) % size; };
  return picture.At(wrap(uv.x, picture.width), wrap(uv.y, picture.height));
}

}  // namespace

bool KeepsPicture(const Mesh& mesh, const std::vector<uint32_t>& full, const std::vector<uint32_t>& coarse, float error,
                  const Bitmap& picture) {
  constexpr float kUnseenChange = 0.06f;
  const auto at = [&](uint32_t index) -> const Vertex& { return mesh.vertices[index]; };
  const Vec2 size(picture.width, picture.height);
  std::vector<std::pair<float, Vec2>> found;
  // The set visits a vertex once, however many triangles share it.
  for (const uint32_t vertex : std::set(full.begin(), full.end())) {
    const Vertex& own = at(vertex);
    float nearest = std::numeric_limits<float>::max();
    found.clear();
    for (size_t i = 0; i < coarse.size(); i += 3) {
      const Vertex &a = at(coarse[i]), &b = at(coarse[i + 1]), &c = at(coarse[i + 2]);
      const Vec3 w = NearestOnTriangle(own.position, a.position, b.position, c.position);
      const float distance = glm::distance(w.x * a.position + w.y * b.position + w.z * c.position, own.position);
      nearest = std::min(nearest, distance);
      // `nearest` may still shrink, so this can let in candidates that are too far; `alike` checks
      // them again with the final value. With an error of .1 and distances of 1, .5 and .3, all
      // three are kept but only the last counts.
      if (distance <= nearest + error) found.emplace_back(distance, w.x * a.uv + w.y * b.uv + w.z * c.uv);
    }
    const auto alike = [&](const std::pair<float, Vec2>& candidate) {
      const auto& [distance, uv] = candidate;
      if (distance > nearest + error) return false;
      const Vec4 change = glm::abs(Vec4(Texel(picture, uv)) - Vec4(Texel(picture, own.uv)));
      return glm::length((uv - own.uv) * size) <= 1 || std::max({change.r, change.g, change.b}) <= kUnseenChange;
    };
    // With no coarse triangles nothing is found, so any vertex fails.
    if (std::ranges::none_of(found, alike)) return false;
  }
  return true;
}

}  // namespace nayvo::bake
