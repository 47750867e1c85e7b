#pragma once

#include "bake/kit/distance.h"
#include "bake/kit/shape.h"

namespace nayvo::bake {

/// A solid, as the distance to its surface: see "bake/kit/distance.h".
using Field = std::function<float(Vec3)>;

/// The surface of `field` between the corners `low` and `high`, in about `triangles` triangles.
/// `cell` is the finest detail sampled; 0 takes a sixtieth of the longest side.
Shape Sculpt(const Field& field, Vec3 low, Vec3 high, int triangles = 800, float cell = 0);

/// The outward direction of the field at `position`, measured over the distance `step`.
Vec3 FieldNormal(const Field& field, Vec3 position, float step = .001f);

/// Where a ray from `from` along `direction` first meets the solid: the place for a button or a sprinkle.
Vec3 Land(const Field& field, Vec3 from, Vec3 direction);

/// Thins a shape to about `triangles` triangles. Its points keep their places and colours.
Shape Simplify(Shape shape, int triangles);

}  // namespace nayvo::bake
