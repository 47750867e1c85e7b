#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "bake/kit/curves.h"
#include "bake/kit/finish.h"
#include "bake/kit/picture.h"

namespace nayvo::bake {

/// How much one bone of the node's skin moves a point.
struct Influence {
  int bone = 0;
  float weight = 0;
};

/// One vertex.
struct Point {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};  ///< From the picture's top left.
  Vec3 colour{1};
  float openness = 1;  ///< Below 1 where light is occluded.
  std::array<Influence, 4> influences{};
};

/// A piece of surface with one finish, made by "bake/kit/primitives.h" or "bake/kit/sculpt.h".
/// Every edit changes the shape and returns it, so that edits chain:
///
///     Box({1, .1, .5}, .02).Turn({0, 30, 0}).At({0, .7, 0}).Paint(kWood).With(kSatin)
///
/// To reuse a named shape without changing it, start the chain with `Copy()`.
struct Shape {
  Shape Copy() const { return *this; }
  /// A copy on the other side of x = 0.
  Shape Mirrored() const { return Copy().Scale({-1, 1, 1}); }

  /// Moves it by `offset`.
  Shape& At(Vec3 offset);
  Shape& Turn(Vec3 degrees) { return Rotate(FromEuler(degrees)); }
  Shape& Rotate(Quat rotation);
  /// Turns its +y to point along `direction`.
  Shape& Along(Vec3 direction) { return Rotate(TurnBetween({0, 1, 0}, direction)); }
  Shape& Scale(Vec3 factors);
  Shape& Scale(float factor) { return Scale(Vec3(factor)); }
  /// Bends it by any smooth function of position. Normals follow.
  Shape& Warp(const std::function<Vec3(Vec3)>& warp);
  /// Pushes every point out along its normal.
  Shape& Inflate(float distance);
  Shape& InsideOut();
  /// Drops the triangles whose centre `unwanted` accepts.
  Shape& Trim(const std::function<bool(Vec3)>& unwanted);
  /// Takes in the triangles of another shape, which so gets this one's finish and picture.
  Shape& Join(const Shape& other);

  Shape& Paint(Tint tint);
  Shape& PaintBy(const std::function<Tint(Vec3)>& tintAt);
  /// Blends from one colour at height `low` to another at height `high`.
  Shape& Gradient(Tint bottom, float low, Tint top, float high);
  Shape& With(const Finish& newFinish);

  /// Lays a picture over the shape's own coordinates, `repeats` times each way. The paint multiplies it.
  Shape& Wrap(const Picture& newPicture, Vec2 repeats = Vec2(1));
  /// Casts a picture straight through the shape. One copy spans `right` and `up` around `centre`; it repeats beyond.
  Shape& Project(const Picture& newPicture, Vec3 centre, Vec3 right, Vec3 up);

  Shape& Each(const std::function<void(Point&)>& edit);

  std::vector<Point> points;
  std::vector<unsigned> indices;  ///< Triangles (a, b, c), with cross(b - a, c - a) pointing outwards.
  Finish finish;
  std::optional<Picture> picture;
};

}  // namespace nayvo::bake
