#pragma once

#include "bake/kit/shape.h"

/// Ready-made shapes, white and matte, centred on the origin unless they say otherwise. The game's cameras mostly look
/// along +z, so flat things face -z, where their pictures read the right way round.
namespace nayvo::bake {

/// Any smooth surface, as `columns` by `rows` quads of `at(u, v)` with u and v from 0 to 1.
/// Seen from outside, u runs to the right and v downwards, as in a picture.
Shape Sheet(int columns, int rows, const std::function<Vec3(float, float)>& at);

/// A flat rectangle that faces -z, cut into squares of about `cell` to hold baked occlusion.
Shape Panel(Vec2 size, float cell = 1e3f);

/// A box with edges rounded by `radius` and faces that bulge by `puff`, like a cushion's.
Shape Box(Vec3 size, float radius = .012f, float puff = 0);

Shape Ball(Vec3 radii, int sides = 16);
inline Shape Ball(float radius, int sides = 16) { return Ball(Vec3(radius), sides); }

/// A ring that lies flat, `radius` to the middle of its `thickness` (also a radius).
Shape Ring(float radius, float thickness, int sides = 28, int tubeSides = 8);

/// Spins (radius, height) points around the y axis. List them from the bottom of the outside upwards, then on down the
/// inside if there is one. Corners are rounded `rounding` times.
Shape Lathe(std::vector<Vec2> profile, int sides = 28, int rounding = 1);

/// Stands on y = 0, with rims rounded by `bevel`.
Shape Cylinder(float radius, float height, float bevel = .005f, int sides = 28);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 20);

}  // namespace nayvo::bake
