/*
 * Edits shapes in place, mostly by passing a small change to Each, which visits every point once.
 * Edits that turn the surface over also reverse its triangles, so that winding and normals go on
 * agreeing. Trim and Join are the ones that renumber indices, which must always count into the
 * shape's own points.
 */
#include "bake/kit/shape.h"

namespace nayvo::bake {
namespace {

void ReverseTriangles(std::vector<unsigned>& indices) {
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

}  // namespace

Shape& Shape::At(Vec3 offset) {
  return Each([&](Point& point) { point.position += offset; });
}

Shape& Shape::Rotate(Quat rotation) {
  return Each([&](Point& point) {
    point.position = rotation * point.position;
    point.normal = rotation * point.normal;
  });
}

Shape& Shape::Scale(Vec3 factors) {
  // An odd number of negative factors mirrors the shape and would leave its triangles facing
  // inwards. Two negative factors amount to a half turn and need no reversal.
  if (factors.x * factors.y * factors.z < 0) ReverseTriangles(indices);
  return Each([&](Point& point) {
    point.position *= factors;
    // Normals divide where positions multiply, so that they stay square to a stretched surface:
    // with factors (2, 1, 1), a normal along (1, 1, 0) leans to (.5, 1, 0). No factor may be 0.
    point.normal = glm::normalize(point.normal / factors);
  });
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& warp) {
  constexpr float kStep = 5e-4f;
  return Each([&](Point& point) {
    // The frame's x and y lie in the surface, so the cross product of their warped slopes is the
    // new normal. Only its direction is kept.
    const Quat frame = TurnBetween({0, 0, 1}, point.normal);
    const auto slope = [&](Vec3 axis) {
      const Vec3 step = frame * axis * kStep;
      return (warp(point.position + step) - warp(point.position - step)) / kStep;
    };
    const Vec3 normal = glm::cross(slope({1, 0, 0}), slope({0, 1, 0}));
    // Where the warp squeezes the surface to a line or a point there is no new normal, and the old
    // one stays. The position changes last because the slopes are measured around the old one.
    if (glm::length(normal) > 1e-6f) point.normal = glm::normalize(normal);
    point.position = warp(point.position);
  });
}

Shape& Shape::Inflate(float distance) {
  return Each([&](Point& point) { point.position += point.normal * distance; });
}

Shape& Shape::InsideOut() {
  ReverseTriangles(indices);
  return Each([](Point& point) { point.normal = -point.normal; });
}

Shape& Shape::Trim(const std::function<bool(Vec3)>& unwanted) {
  constexpr unsigned kUnused = ~0u;
  std::vector<unsigned> renumbered(points.size(), kUnused);
  Shape kept;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const std::array corners = {indices[i], indices[i + 1], indices[i + 2]};
    if (unwanted((points[corners[0]].position + points[corners[1]].position + points[corners[2]].position) / 3.f)) {
      continue;
    }
    // Points are numbered by first use, and shared ones stay shared: a first kept triangle (7, 2,
    // 9) becomes (0, 1, 2). Points that no kept triangle uses are left out.
    for (const unsigned corner : corners) {
      if (renumbered[corner] == kUnused) {
        renumbered[corner] = kept.points.size();
        kept.points.push_back(points[corner]);
      }
      kept.indices.push_back(renumbered[corner]);
    }
  }
  points = std::move(kept.points);
  indices = std::move(kept.indices);
  return *this;
}

Shape& Shape::Join(const Shape& other) {
  // Must run before the points are added, since the old count is the offset: with 10 points here,
  // the other's index 3 becomes 13. `other` must not be this same shape, whose indices grow during
  // the loop.
  for (const unsigned index : other.indices) indices.push_back(index + points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  return *this;
}

Shape& Shape::Paint(Tint tint) {
  return Each([&](Point& point) { point.colour = tint.Rgb(); });
}

Shape& Shape::PaintBy(const std::function<Tint(Vec3)>& tintAt) {
  // Colours depend on where the points are now. Later moves carry the colours along.
  return Each([&](Point& point) { point.colour = tintAt(point.position).Rgb(); });
}

Shape& Shape::Gradient(Tint bottom, float low, Tint top, float high) {
  return PaintBy([&](Vec3 position) { return bottom.Mixed(top, Ramp(low, high, position.y)); });
}

Shape& Shape::With(const Finish& newFinish) {
  finish = newFinish;
  return *this;
}

Shape& Shape::Wrap(const Picture& newPicture, Vec2 repeats) {
  picture = newPicture;
  // Multiplies what is there, so wrapping 2 and then 3 times gives 6 repeats. Project replaces the
  // coordinates instead.
  return Each([&](Point& point) { point.uv *= repeats; });
}

Shape& Shape::Project(const Picture& newPicture, Vec3 centre, Vec3 right, Vec3 up) {
  picture = newPicture;
  return Each([&](Point& point) {
    const Vec3 offset = point.position - centre;
    // Dividing by the squared length makes one whole `right` count as 1. If it is 2 long, a point
    // 1 along it gets .5 + 2/4 = 1, the picture's edge. v is subtracted because it runs downwards.
    point.uv = {.5f + glm::dot(offset, right) / glm::dot(right, right), .5f - glm::dot(offset, up) / glm::dot(up, up)};
  });
}

Shape& Shape::Each(const std::function<void(Point&)>& edit) {
  for (Point& point : points) edit(point);
  return *this;
}

}  // namespace nayvo::bake
