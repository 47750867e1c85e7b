/*
 * Evaluates easing, bell and spline curves, repeatable scatter, rounded polylines and a smooth
 * function through knots. The free functions keep no state, so equal input gives equal output.
 * `Profile` finds the span that `x` falls in, eases between its two knots with `Ramp` and bends
 * the result by the slopes from `SlopeAt`. `Spline` needs at least two points and `Profile` at
 * least one knot.
 */
#include "bake/kit/curves.h"

#include <algorithm>
#include <cmath>

namespace nayvo::bake {

float Ramp(float from, float to, float x) {
  // With `from` above `to` both differences change sign, so Ramp(4, 2, 3) gives t = .5. The two
  // must differ, as their gap is the divisor.
  const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

float Bump(float centre, float width, float x) {
  const float distance = (x - centre) / width;
  return std::exp(-distance * distance);
}

float Scatter(int index) {
  uint32_t bits = static_cast<uint32_t>(index) * 0x9e3779b9u + 0x7f4a7c15u;
  bits = (bits ^ (bits >> 16)) * 0x85ebca6bu;
  bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

Quat TurnBetween(Vec3 from, Vec3 to) { return Quat(glm::normalize(from), glm::normalize(to)); }

Vec3 Spline(const std::vector<Vec3>& points, float t) {
  const int spans = static_cast<int>(points.size()) - 1;
  // The clamp keeps `t` = 1 in the last span: four points give span 2 and a local `t` of 1.
  const int span = std::clamp(static_cast<int>(t * spans), 0, spans - 1);
  t = t * spans - span;
  const Vec3 b = points[span];
  const Vec3 c = points[span + 1];
  // An end has no neighbour beyond it, so one is made by carrying the end span straight on.
  const Vec3 a = span > 0 ? points[span - 1] : 2.f * b - c;
  const Vec3 d = span + 2 <= spans ? points[span + 2] : 2.f * c - b;
  return b + .5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

std::vector<Vec2> RoundCorners(std::vector<Vec2> points, int passes, bool closed) {
  // Below half, so the cuts from both ends of an edge cannot meet.
  constexpr float kCut = .28f;
  for (; passes > 0; --passes) {
    std::vector<Vec2> rounded;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
      const Vec2 corner = points[i];
      const Vec2 toPrevious = points[(i + count - 1) % count] - corner;
      const Vec2 toNext = points[(i + 1) % count] - corner;
      const float cut = kCut * std::min(glm::length(toPrevious), glm::length(toNext));
      // A corner that coincides with a neighbour has no direction to cut along, and normalising it
      // would give NaN.
      if (cut == 0 || (!closed && (i == 0 || i + 1 == count))) {
        rounded.push_back(corner);
        continue;
      }
      rounded.push_back(corner + glm::normalize(toPrevious) * cut);
      rounded.push_back(corner + glm::normalize(toNext) * cut);
    }
    points = std::move(rounded);
  }
  return points;
}

float Profile::SlopeAt(size_t knot) const {
  const auto slopeAfter = [&](size_t i) { return (knots_[i + 1].y - knots_[i].y) / (knots_[i + 1].x - knots_[i].x); };
  if (knot == 0) return slopeAfter(0);
  if (knot + 1 == knots_.size()) return slopeAfter(knot - 1);
  const float before = slopeAfter(knot - 1);
  const float after = slopeAfter(knot);
  // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. Where the slope changes
  // sign or is zero the curve is level, which keeps it from overshooting the knot.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Profile::operator()(float x) const {
  if (x <= knots_.front().x) return knots_.front().y;
  if (x >= knots_.back().x) return knots_.back().y;
  size_t i = 0;
  while (x > knots_[i + 1].x) ++i;
  const float width = knots_[i + 1].x - knots_[i].x;
  const float t = (x - knots_[i].x) / width;
  return glm::mix(knots_[i].y, knots_[i + 1].y, Ramp(0, 1, t)) +
         width * t * (1 - t) * (SlopeAt(i) * (1 - t) - SlopeAt(i + 1) * t);
}

}  // namespace nayvo::bake
