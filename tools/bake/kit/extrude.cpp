/*
 * Gives an outline thickness by building its front half, mirroring that to the back and joining
 * the two with a side wall. The outline is first made anticlockwise, and the ear test, the outward
 * directions and the winding of the strips all rely on that. Each loop of points holds one point
 * per corner in the same order, so a strip between two loops needs only their offsets.
 */
#include "bake/kit/extrude.h"

#include <algorithm>
#include <numeric>

namespace nayvo::bake {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

void MakeAnticlockwise(Outline& outline) {
  // Repeated points would make edges of no length, which `Outwards` cannot normalise. The outline
  // must not be empty.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.front() == outline.back()) outline.pop_back();
  float area = 0;
  // The sum is twice the signed area, and negative for a clockwise outline.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

/// Fills an anticlockwise outline by clipping ears. The triangles face +z.
std::vector<unsigned> Triangulate(const Outline& outline) {
  std::vector<unsigned> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<unsigned> triangles;
  for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
    const std::array ear = {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto inside = [&](unsigned other) {
      const Vec2 p = outline[other];
      // An ear's own corners do not count as inside it, but another corner lying exactly on its
      // edge does.
      return std::ranges::find(ear, other) == ear.end() && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    const bool blocked = Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, inside);
    // After a full round without a free ear the next one is cut regardless, so the loop ends for
    // crossing or straight outlines too. Each cut removes a corner: four corners give two
    // triangles.
    if (blocked && ++misses <= left.size()) continue;
    triangles.insert(triangles.end(), ear.begin(), ear.end());
    left.erase(left.begin() + at);
    misses = 0;
  }
  return triangles;
}

Vec2 Outwards(const Outline& outline, size_t i) {
  const size_t count = outline.size();
  // The sum of the two edges' directions, turned clockwise by a quarter: along a bottom edge (1,
  // 0) becomes (0, -1), away from the figure. If the outline doubles straight back the sum is
  // zero, and so is the result.
  const Vec2 heading = glm::normalize(outline[i] - outline[(i + count - 1) % count]) +
                       glm::normalize(outline[(i + 1) % count] - outline[i]);
  return glm::length(heading) > 0 ? glm::normalize(Vec2(heading.y, -heading.x)) : Vec2(0);
}

}  // namespace

Shape Extrude(Outline outline, float depth, float bevel) {
  MakeAnticlockwise(outline);
  // A deeper bevel would push the side's start past z = 0 into the other half.
  bevel = std::min(bevel, depth / 2);
  const unsigned count = outline.size();
  Vec2 low = outline.front(), high = low;
  for (const Vec2 corner : outline) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }

  // The half at +z, as three loops: the face's edge, the middle of the bevel and the start of the side.
  Shape half;
  // With depth .1 and bevel .01 the loops lie at z = .05, about .047 and .04, while they widen
  // from the inset edge to the full outline.
  for (const float angle : {0.f, kTurn / 8, kTurn / 4}) {
    for (unsigned i = 0; i < count; ++i) {
      const Vec2 outwards = Outwards(outline, i);
      const Vec3 normal(outwards * std::sin(angle), std::cos(angle));
      const Vec3 position = Vec3(outline[i] - outwards * bevel, depth / 2 - bevel) + normal * bevel;
      half.points.push_back({position, normal, Vec2(position.x - low.x, high.y - position.y) / (high - low)});
    }
  }
  Outline face;
  for (unsigned i = 0; i < count; ++i) face.emplace_back(half.points[i].position);
  // Filled from the inset loop, whose points come first in `half`, so the indices need no offset.
  half.indices = Triangulate(face);
  const auto bridge = [&](Shape& shape, unsigned from, unsigned to) {
    for (unsigned i = 0; i < count; ++i) {
      const unsigned next = (i + 1) % count;
      shape.indices.insert(shape.indices.end(), {from + i, to + i, to + next, from + i, to + next, from + next});
    }
  };
  bridge(half, 0, count);
  bridge(half, count, 2 * count);

  Shape whole = half.Copy().Join(half.Copy().Scale({1, 1, -1}));
  // The mirrored half's points follow the first 3 * count, so its side starts at 5 * count. With
  // four corners this joins loop 8 to loop 20.
  bridge(whole, 2 * count, 5 * count);
  return whole;
}

}  // namespace nayvo::bake
