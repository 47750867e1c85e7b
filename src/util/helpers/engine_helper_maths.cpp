/*
 * Plane geometry, a soft clamp, cheap approximations of sine and square root, and conversion
 * between hue and colour. Much of the geometry rests on the cross product, which is positive when
 * the second vector lies counter-clockwise of the first and whose size is twice the area of the
 * triangle they span. Nothing is kept between calls except the sine table.
 */
#include <array>
#include <cmath>

#include "util/helpers/engine_helper.h"

namespace nayvo {
namespace {

constexpr int kFullTurn = 360;
constexpr int kHueSector = 60;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool EngineHelper::ClosestPointOnLine(Vec2 linePt1, Vec2 linePt2, Vec2 point, Vec2& retPoint, float& d) {
  const Vec2 line = linePt2 - linePt1;
  const float along = glm::dot(point - linePt1, line);
  const float whole = glm::dot(line, line);
  // A segment of no length has `along` and `whole` at 0 and so counts as outside, which avoids
  // dividing by zero. For (0, 0) to (10, 0) and the point (4, 3) they are 40 and 100, giving (4,
  // 0) at distance 3.
  const bool inside = along > 0 && along <= whole;
  retPoint = inside ? linePt1 + line * (along / whole) : along > 0 ? linePt2 : linePt1;
  d = glm::distance(point, retPoint);
  return inside;
}

float EngineHelper::CalcIncludedAngle(Vec2 from, Vec2 to) {
  const float angle = glm::degrees(std::atan2(std::abs(Cross(from, to)), glm::dot(from, to)));
  // Exactly opposite vectors have a cross product of 0 and therefore give -180, not 180.
  return Cross(from, to) > 0 ? angle : -angle;
}

bool EngineHelper::IsPointInPoly(Vec2 testPoint, std::span<const Vec2> poly) {
  bool inside = false;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i];
    const Vec2 b = poly[(i + 1) % poly.size()];
    // Skips edges that do not cross the point's height, level ones included, so the division below
    // has no zero divisor. Counting an end at exactly that height as below makes a corner shared
    // by two edges count consistently.
    if ((a.y > testPoint.y) == (b.y > testPoint.y)) continue;
    // Each crossing to the left of the point flips the answer. For the square from (0, 0) to (4,
    // 4) and the point (2, 1), just the edge at x = 0 does, so it is inside.
    inside ^= a.x + (a.y - testPoint.y) * (b.x - a.x) / (a.y - b.y) < testPoint.x;
  }
  return inside;
}

float EngineHelper::IsPointOnLine(Vec2 p, Vec2 start, Vec2 end) { return Cross(start - p, end - p); }

Vec2 EngineHelper::CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  // The quotient is the fraction of the way from p1 to p2. For (0, 0), (4, 0) and (1, -1), (1, 1)
  // it is 2 / 8, which gives (1, 0).
  return p1 + (p2 - p1) * (Cross(p3 - p1, p4 - p3) / Cross(p2 - p1, p4 - p3));
}

std::vector<Vec2> EngineHelper::OptimizePolygon(std::span<const Vec2> inpoints, float optimization) {
  if (inpoints.empty()) throw std::out_of_range("OptimizePolygon needs points");
  std::vector<Vector2Node> ring(inpoints.size());
  // The nodes point into the vector, so it must not grow after this.
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = {inpoints[i], &ring[(i + 1) % ring.size()]};
  // Once round from the head, unlinking every corner that is flatter than `optimization`.
  Vector2Node* const head = &ring.front();
  Vector2Node* cur = head;
  do {
    Vector2Node* const b = cur->next;
    Vector2Node* const c = b->next;
    if (std::abs(Cross(cur->point - b->point, c->point - b->point)) >= optimization) {
      cur = b;
      continue;
    }
    // `cur` stays where it is, so the next corner is judged from the same point. Once the head is
    // unlinked the walk could not meet it again and would not end, hence the break.
    cur->next = c;
    if (b == head) break;
  } while (cur != head);
  // The result begins where the walk stopped, which is never an unlinked node.
  std::vector<Vec2> outpoints;
  const Vector2Node* node = cur;
  do {
    outpoints.push_back(node->point);
    node = node->next;
  } while (node != cur);
  return outpoints;
}

float EngineHelper::Clamp(float value, float min, float max, float bufferFactor, float damping) {
  constexpr float kNegligible = 0.001f;
  const float clamped = value < min ? min : std::min(value, max);
  const float over = std::abs(value - clamped);
  if (over <= kNegligible) return clamped;
  const float range = std::abs(max - min);
  // The give rises along a quarter sine. With a range of 0 to 10, a factor of 0.1 and a damping of
  // 0.5, the value 12 overshoots by 0.2 of the range, so the sine is taken of 0.4 of a right angle
  // and the result is about 10.59.
  const float give = std::abs(bufferFactor) * range * std::sin(std::min(1.f, over / range / damping) * kPi / 2);
  return value > clamped ? clamped + give : clamped - give;
}

float EngineHelper::HighPerformanceSin(float angle) {
  static const auto s_sin_values = [] {
    constexpr double kFivePlaces = 1e5;
    std::array<float, kFullTurn> values;
    for (int i = 0; i < kFullTurn; ++i)
      values[i] = std::round(std::sin(glm::radians<double>(i)) * kFivePlaces) / kFivePlaces;
    return values;
  }();
  // The remainder keeps the sign and stays below a full turn, so the index fits the table.
  // Fractions of a degree are dropped, and infinity or NaN counts as 0 because it has no int
  // value.
  const int degrees = std::isfinite(angle) ? static_cast<int>(std::fmod(angle, kFullTurn)) : 0;
  return degrees >= 0 ? s_sin_values[degrees] : -s_sin_values[-degrees];
}

float EngineHelper::Sqrt(float number) {
  if (number == 0) return 0;
  // A guess at the inverse root, straight from the number's bits, and one step of Newton's method.
  constexpr int32_t kGuessBits = 0x5F375A86;
  FloatIntUnion bits{.f = number};
  bits.i = kGuessBits - (bits.i >> 1);
  const float guess = bits.f;
  // The inverse root times the number is the root: for 4, about 0.5 * 4 = 2.
  return guess * (1.5f - 0.5f * number * guess * guess) * number;
}

Color EngineHelper::Hue2RGB(int hue, float alpha) {
  // The remainder comes before the absolute value, which has no result for the smallest int.
  const int degrees = std::abs(hue % kFullTurn);
  const float f = static_cast<float>(degrees % kHueSector) / kHueSector;
  // One entry for each 60 degrees, with `f` the way through it: 90 is halfway through the second
  // and gives (0.5, 1, 0).
  const Vec3 sectors[] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
  return {sectors[degrees / kHueSector], alpha};
}

float EngineHelper::RGB2Hue(Color color) {
  const float most = std::max({color.r, color.g, color.b});
  const float spread = most - std::min({color.r, color.g, color.b});
  if (spread == 0) return 0;
  // Around red the hue can fall below 0 and is lifted by a full turn: (1, 0, 0.5) gives -30, so
  // 330. Green and blue start from 120 and 240.
  if (color.r == most) return kHueSector * (color.g - color.b) / spread + (color.g < color.b ? kFullTurn : 0);
  return kHueSector * (color.g == most ? (color.b - color.r) / spread + 2 : (color.r - color.g) / spread + 4);
}

}  // namespace nayvo
