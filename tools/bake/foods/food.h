#pragma once

#include "bake/kit/kit.h"

namespace nayvo::bake {

/// Writes a food of the yes/no games, with the collider that it is picked up by.
/// A food rests on y = 0, is about 0.7 wide and at most 0.62 high, and shows its best side to -z.
void SaveFood(Output& out, const std::string& name, Prop food);

/// A field's solid, within the room that a food has.
inline Shape SculptFood(const Field& field, int triangles = 900) {
  return Sculpt(field, {-.5f, -.05f, -.45f}, {.5f, .7f, .45f}, triangles, .011f);
}

/// A pointed leaf along a path.
inline Shape Leaf(const std::vector<Vec3>& path, float width) {
  return Sweep(path, Profile{{0, width * .25f}, {.45f, width}, {1, 0}},
               {.sides = 6, .flatness = .25f, .facing = [](Vec3) { return Vec3(0, 1, -.3f); }})
      .Paint(kLeaf)
      .With(kSatin);
}

/// The point `radius` from the y axis at `share` of a turn, and at a height.
inline Vec3 Around(float share, float radius, float height) {
  return {std::sin(share * kTurn) * radius, height, -std::cos(share * kTurn) * radius};
}

/// Presses upright grooves into a round shape.
inline Shape Fluted(Shape shape, int grooves, float depth) {
  return shape.Warp([=](Vec3 p) {
    const float swell = 1 + depth * std::cos(std::atan2(p.x, p.z) * grooves);
    return Vec3(p.x * swell, p.y, p.z * swell);
  });
}

}  // namespace nayvo::bake
