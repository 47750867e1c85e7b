/*
 * Works out how much the points of a prop are shaded by the surfaces near them. BakeOcclusion
 * flattens the prop, adds the neighbours and marks their surfaces in a grid of cells. Rays from
 * each point then step through that grid, and a near hit shades more than a far one. The values
 * are smoothed on the flattened copy before they go back to the prop's own shapes.
 */
#include "bake/kit/occlusion.h"

#include <algorithm>
#include <map>

namespace nayvo::bake {
namespace {

/// The surfaces of some shapes as a grid of filled cells, which rays can step through quickly.
class Occluders {
 public:
  Occluders(const std::vector<Shape>& shapes, const OcclusionStyle& style) : style_(style) {
    constexpr float kCellsPerReach = 10;
    constexpr float kMostCells = 400;
    Vec3 high(-1e9f);
    for (const Shape& shape : shapes) {
      for (const Point& point : shape.points) {
        low_ = glm::min(low_, point.position);
        high = glm::max(high, point.position);
      }
    }
    const float extent = std::max({high.x - low_.x, high.y - low_.y, high.z - low_.z});
    if (style_.reach <= 0) style_.reach = extent / 5;
    // A cell is a tenth of the reach, unless that would cut the longest side into more than 400.
    // An extent of 10 with no reach given makes the reach 2 and a cell .2.
    cell_ = std::max(style_.reach / kCellsPerReach, extent / kMostCells);
    // The margin here and the two spare cells below keep the outermost points inside the grid,
    // since Fill writes without a bounds check.
    low_ -= cell_ * 1.3f;
    size_ = (high - low_) / cell_ + 2.f;
    filled_.resize(static_cast<size_t>(size_.x) * size_.y * size_.z);
    for (const Shape& shape : shapes) {
      if (!shape.finish.seeThrough) Fill(shape);
    }
  }

  float Openness(const Point& point) const {
    constexpr int kRays = 32;
    constexpr float kGoldenAngle = 2.39996f;
    const Quat frame = TurnBetween({0, 0, 1}, point.normal);
    // Starts clear of the cells that the point's own surface fills, or a flat face would shade
    // itself.
    const Vec3 start = point.position + point.normal * cell_ * 1.7f;
    float shade = 0;
    for (int ray = 0; ray < kRays; ++ray) {
      // The square root packs the rays more densely towards the normal, and .9 keeps the lowest
      // about 20 degrees above the surface.
      const float lean = std::sqrt((ray + .5f) / kRays * .9f);
      const float angle = ray * kGoldenAngle;
      shade += Shade(start, frame * Vec3(lean * std::cos(angle), lean * std::sin(angle), std::sqrt(1 - lean * lean)));
    }
    return 1 - style_.strength * shade / kRays;
  }

 private:
  size_t Index(glm::ivec3 cell) const { return (static_cast<size_t>(cell.z) * size_.y + cell.y) * size_.x + cell.x; }

  void Fill(const Shape& shape) {
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
      const Vec3 corner = (shape.points[shape.indices[i]].position - low_) / cell_;
      const Vec3 first = (shape.points[shape.indices[i + 1]].position - low_) / cell_ - corner;
      const Vec3 second = (shape.points[shape.indices[i + 2]].position - low_) / cell_ - corner;
      // Samples lie less than a cell apart along both edges: an edge 3 cells long gives 5 steps of
      // .6.
      const float steps = std::floor(std::max(glm::length(first), glm::length(second)) * 1.6f) + 1;
      for (float u = 0; u <= steps; ++u) {
        for (float v = 0; u + v <= steps; ++v) filled_[Index(corner + (first * u + second * v) / steps)] = true;
      }
    }
  }

  bool IsFilled(Vec3 position) const {
    if (style_.floor && position.y < *style_.floor) return true;
    const glm::ivec3 cell = glm::floor((position - low_) / cell_);
    return cell == glm::clamp(cell, glm::ivec3(0), size_ - 1) && filled_[Index(cell)];
  }

  float Shade(Vec3 start, Vec3 direction) const {
    for (float distance = cell_ / 2; distance < style_.reach; distance += cell_ * .9f) {
      // A hit at half the reach shades by .75, and one close to the full reach by almost nothing.
      if (IsFilled(start + direction * distance)) return 1 - distance * distance / (style_.reach * style_.reach);
    }
    return 0;
  }

  OcclusionStyle style_;
  Vec3 low_{1e9f};
  float cell_ = 0;
  glm::ivec3 size_{0};
  std::vector<bool> filled_;
};

/// Evens out the noise of the rays. Points at one place are treated as one, so that seams stay hidden.
void Soften(Shape& shape) {
  constexpr float kPlacesPerUnit = 5000;
  std::map<std::array<int, 3>, Vec2> sums;
  const auto sumAt = [&](const Point& point) -> Vec2& {
    const glm::ivec3 place = glm::round(point.position * kPlacesPerUnit);
    return sums.try_emplace({place.x, place.y, place.z}, 0).first->second;
  };
  // Corners collect the total of each triangle they belong to. Openness changes only after this
  // loop, so the order of the triangles does not matter.
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    float total = 0;
    for (size_t k = i; k < i + 3; ++k) total += shape.points[shape.indices[k]].openness;
    for (size_t k = i; k < i + 3; ++k) sumAt(shape.points[shape.indices[k]]) += Vec2(total, 3);
  }
  shape.Each([&](Point& point) {
    if (const Vec2 sum = sumAt(point); sum.y > 0) point.openness = sum.x / sum.y;
  });
}

}  // namespace

void BakeOcclusion(Prop& prop, const OcclusionStyle& style, const std::vector<Shape>& neighbours) {
  std::vector<Shape> placed = prop.Flattened();
  // Without any points of its own the prop has nothing to darken, even if there are neighbours.
  if (placed.empty()) return;
  placed.insert(placed.end(), neighbours.begin(), neighbours.end());
  const Occluders occluders(placed, style);
  auto next = placed.begin();
  prop.EachShape([&](Shape& shape) {
    // Steps on before the check below, so that the twins stay in line with the shapes when one is
    // skipped.
    Shape& twin = *next++;
    if (!shape.finish.occluded) return;
    Soften(twin.Each([&](Point& point) { point.openness = occluders.Openness(point); }));
    for (size_t i = 0; i < shape.points.size(); ++i) shape.points[i].openness = twin.points[i].openness;
  });
}

}  // namespace nayvo::bake
