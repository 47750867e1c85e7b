#include "engine/ui/draw/image_shapes.h"

#include <algorithm>
#include <cmath>

namespace nayvo::ImageShapes {
namespace {

/// Canvas units to a texel of the borders.
float BorderScale(const Sprite& sprite, Vec2 size) {
  // A sprite that is sliced along one axis only scales with the other, so its ends keep their shape.
  const Vec2 borders = sprite.borderMin + sprite.borderMax;
  const Vec2 body = sprite.Size() - 2 * sprite.overhang;
  if (borders.y == 0) return size.y / body.y;
  if (borders.x == 0) return size.x / body.x;
  const Vec2 room = size / (borders - 2 * sprite.overhang);
  return std::min({1.f, room.x, room.y});
}

/// The point of the picture at those shares from its bottom left.
Corner CornerAt(const Rect& area, Vec2 shares) { return {area.min + area.Size() * shares, {shares.x, 1 - shares.y}}; }

}  // namespace

std::vector<Corner> Sliced(const Sprite& sprite, const Rect& area) {
  const float scale = BorderScale(sprite, area.Size());
  const Rect outer{area.min - sprite.overhang * scale, area.max + sprite.overhang * scale};
  const Vec2 borders = glm::max((sprite.borderMin + sprite.borderMax) * scale, 1.f);
  const Vec2 squeeze = glm::min(outer.Size() / borders, 1.f) * scale;
  const Vec2 lines[] = {outer.min, outer.min + sprite.borderMin * squeeze, outer.max - sprite.borderMax * squeeze,
                        outer.max};
  const Vec2 shares[] = {Vec2(0), sprite.borderMin / sprite.Size(), 1.f - sprite.borderMax / sprite.Size(), Vec2(1)};

  std::vector<Corner> triangles;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      const Rect uv{{shares[column].x, 1 - shares[row].y}, {shares[column + 1].x, 1 - shares[row + 1].y}};
      if (cell.Size().x > 0 && cell.Size().y > 0) AddQuad(triangles, cell, uv);
    }
  }
  return triangles;
}

std::vector<Corner> Cropped(const Rect& area, Vec2 shares) {
  const Corner end = CornerAt(area, shares);
  std::vector<Corner> triangles;
  AddQuad(triangles, {area.min, end.position}, {kWholeTexture.min, end.uv});
  return triangles;
}

std::vector<Corner> Wedge(const Rect& area, float share) {
  // In eighths of a turn, no triangle reaches round a corner of the rectangle.
  constexpr float kStep = 1.f / 8;
  const auto edge = [&](float turn) {
    const Vec2 direction(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
    return CornerAt(area, 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  std::vector<Corner> triangles;
  for (float turn = 0; turn < share; turn += kStep) {
    triangles.insert(triangles.end(), {CornerAt(area, Vec2(0.5f)), edge(turn), edge(std::min(turn + kStep, share))});
  }
  return triangles;
}

}  // namespace nayvo::ImageShapes
