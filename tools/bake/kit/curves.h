#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace nayvo::bake {

inline constexpr float kTurn = 2 * kPi;

/// 0 at `from`, 1 at `to`, eased in between. `from` may be the greater.
float Ramp(float from, float to, float x);

/// 1 at `centre`, falling to about a third at `width` from it.
float Bump(float centre, float width, float x);

/// A number from 0 to 1 that is always the same for the same `index`, to scatter things by.
float Scatter(int index);

/// The shortest turn that takes the direction `from` to the direction `to`.
Quat TurnBetween(Vec3 from, Vec3 to);

/// The smooth curve through `points`, from `t` 0 to 1, with an equal share of `t` between each two.
Vec3 Spline(const std::vector<Vec3>& points, float t);

/// The polyline with its corners cut `passes` times. The ends of an open line stay where they are.
std::vector<Vec2> RoundCorners(std::vector<Vec2> points, int passes, bool closed = false);

/// A smooth function through (x, y) knots in rising x. It never overshoots and is level beyond its ends.
class Profile {
 public:
  Profile(float constant) : knots_{{0, constant}} {}
  Profile(std::initializer_list<Vec2> knots) : knots_(knots) {}
  explicit Profile(std::vector<Vec2> knots) : knots_(std::move(knots)) {}

  float operator()(float x) const;

 private:
  float SlopeAt(size_t knot) const;

  std::vector<Vec2> knots_;
};

}  // namespace nayvo::bake
