/*
 * Sweeps a ring of points along a spline to make tubes. CarriedSides first works out a side
 * direction for each step, and Sweep then places each ring from the curve's centre, its heading
 * and that side. Rod closes such a tube with two half balls.
 */
#include "bake/kit/sweep.h"

#include "bake/kit/primitives.h"

namespace nayvo::bake {
namespace {

constexpr int kStepsPerSpan = 4;

Vec3 Heading(const std::vector<Vec3>& path, float t) {
  constexpr float kStep = .005f;
  return glm::normalize(Spline(path, t + kStep) - Spline(path, t - kStep));
}

/// A side direction for each of `count` + 1 places, carried along the path without twisting.
std::vector<Vec3> CarriedSides(const std::vector<Vec3>& path, int count) {
  // The cross product is square to the plane in which the path bends. A straight path has none, so
  // any direction square to its heading serves.
  Vec3 side = glm::cross(Heading(path, 0), Heading(path, .5f));
  side = glm::length(side) > 1e-3f ? glm::normalize(side) : TurnBetween({0, 1, 0}, Heading(path, 0)) * Vec3(0, 0, 1);
  std::vector<Vec3> sides = {side};
  // A float counter keeps `i / count` from being a whole-number division.
  for (float i = 0; i < count; ++i) {
    sides.push_back(TurnBetween(Heading(path, i / count), Heading(path, (i + 1) / count)) * sides.back());
  }
  return sides;
}

}  // namespace

Shape Sweep(const std::vector<Vec3>& path, const std::function<float(float)>& radius, const SweepStyle& style) {
  constexpr float kThinnest = 1e-4f;
  const int steps = style.steps > 0 ? style.steps : kStepsPerSpan * (static_cast<int>(path.size()) - 1);
  const std::vector<Vec3> sides = CarriedSides(path, steps);
  return Sheet(style.sides, steps, [&](float u, float v) {
    const Vec3 centre = Spline(path, v);
    const Vec3 heading = Heading(path, v);
    const Vec3 wide = glm::normalize(glm::cross(heading, style.facing ? style.facing(centre) : Spline(sides, v)));
    const Vec3 thick = glm::cross(wide, heading) * style.flatness;
    // The lower limit keeps a ring from shrinking to nothing where the radius reaches 0.
    return centre + (wide * std::sin(u * kTurn) + thick * std::cos(u * kTurn)) * std::max(radius(v), kThinnest);
  });
}

Shape Rod(const std::vector<Vec3>& path, float radius, int sides) {
  // Two points make a straight rod, for which one step is enough. Otherwise 0 leaves the count to
  // Sweep, so 3 points give 8 steps.
  Shape rod = Sweep(path, Profile(radius), {.sides = sides, .steps = path.size() == 2 ? 1 : 0});
  const Shape cap = Sheet(sides, 2, [&](float u, float v) {
    // v runs from the pole, where the width is 0, to the rim at a quarter turn, where it equals
    // the radius. The dome points along +y, as Along expects, and the start's copy is turned
    // against the heading to face outwards.
    const float width = std::sin(v * kTurn / 4);
    return Vec3(-width * std::sin(u * kTurn), std::cos(v * kTurn / 4), width * std::cos(u * kTurn)) * radius;
  });
  rod.Join(cap.Copy().Along(-Heading(path, 0)).At(path.front()));
  return rod.Join(cap.Copy().Along(Heading(path, 1)).At(path.back()));
}

}  // namespace nayvo::bake
