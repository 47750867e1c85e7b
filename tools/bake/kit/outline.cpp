/*
 * Produces the corner lists that other drawing and modelling code fills or extrudes. ParsePath
 * reads path text and cuts its curves into straight lines with Bezier. The ready-made figures
 * either walk around the origin with Polar, scale a fixed path, or place four rounded corners.
 */
#include "bake/kit/outline.h"

#include <sstream>
#include <stdexcept>

#include "bake/kit/curves.h"

namespace nayvo::bake {
namespace {

// Mixes neighbouring controls until one is left, so three or four controls both work. For "M 0 0 Q
// 5 8 10 0", halfway gives (2.5, 4) and (7.5, 4), then (5, 4).
Vec2 Bezier(std::vector<Vec2> controls, float t) {
  for (size_t count = controls.size() - 1; count > 0; --count) {
    for (size_t i = 0; i < count; ++i) controls[i] = glm::mix(controls[i], controls[i + 1], t);
  }
  return controls.front();
}

// Starts at the top and runs anticlockwise with y up. `radiusAt` may return a number, or a Vec2
// that scales the axes separately.
template <class Radius>
Outline Polar(int corners, Radius radiusAt) {
  Outline outline;
  for (int i = 0; i < corners; ++i) {
    const float angle = kTurn * i / corners;
    outline.push_back(Vec2(-std::sin(angle), std::cos(angle)) * radiusAt(i));
  }
  return outline;
}

}  // namespace

std::vector<Contour> ParsePath(std::string_view path, int steps) {
  std::istringstream text{std::string(path)};
  const auto malformed = [&] { return std::runtime_error("malformed path: " + std::string(path)); };
  const auto readPoint = [&] {
    Vec2 point;
    if (!(text >> point.x >> point.y)) throw malformed();
    return point;
  };

  std::vector<Contour> contours;
  char command = 0;
  while (!(text >> std::ws).eof()) {
    // A letter is optional: bare numbers repeat the last command. After Z there is none to repeat,
    // so they throw.
    if (std::isalpha(text.peek())) text >> command;
    if (command == 'M') contours.emplace_back();
    if (contours.empty()) throw malformed();
    Outline& points = contours.back().points;
    if (command == 'M' || command == 'L') {
      points.push_back(readPoint());
      // Further pairs after an M are lines, not new contours: "M 0 0 10 0" is one contour of two
      // points.
      command = 'L';
    } else if (command == 'Q' || command == 'C') {
      std::vector<Vec2> controls = {points.back(), readPoint(), readPoint()};
      if (command == 'C') controls.push_back(readPoint());
      for (int i = 1; i <= steps; ++i) points.push_back(Bezier(controls, static_cast<float>(i) / steps));
    } else if (command == 'Z') {
      contours.back().closed = true;
      // The contour closes itself, so a repeated first point would only add an edge of no length.
      if (points.size() > 1 && points.front() == points.back()) points.pop_back();
      command = 0;
    } else {
      throw malformed();
    }
  }
  return contours;
}

Outline PathOutline(std::string_view path, float scale, int steps) {
  Outline outline = ParsePath(path, steps).at(0).points;
  for (Vec2& point : outline) point *= scale;
  return outline;
}

Outline OvalOutline(Vec2 radii, int corners) {
  return Polar(corners, [&](int) { return radii; });
}

Outline RoundedOutline(Vec2 size, float radius) {
  constexpr int kSteps = 6;
  // Half the distance between the corner centres, held above zero so that they never swap sides. A
  // size of 10 by 4 with radius 1 gives (4, 1).
  const Vec2 inner = glm::max(size / 2.f - radius, size * 1e-4f);
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 centre = inner * Vec2(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
    for (int i = 0; i <= kSteps; ++i) {
      const float angle = kTurn / 4 * (corner + static_cast<float>(i) / kSteps);
      outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return outline;
}

Outline HeartOutline(float width) {
  return PathOutline("M 0 -44 C 20 -28 50 -8 50 17 C 50 48 12 54 0 26 C -12 54 -50 48 -50 17 C -50 -8 -20 -28 0 -44 Z",
                     width / 100, 8);
}

Outline StarOutline(float radius, int points, float waist) {
  // Tips have even numbers and notches odd ones, so five points take ten corners.
  return RoundCorners(Polar(points * 2, [&](int i) { return i % 2 ? radius * waist : radius; }), 2, true);
}

Outline FlowerOutline(float radius, int petals) {
  constexpr int kSteps = 10;
  // Within a petal the cosine falls from 1 to 0 and back, so the radius dips to half at step 5 of
  // 10. The square root keeps the petals broad and the dips narrow.
  return Polar(petals * kSteps,
               [&](int i) { return radius * (.5f + .5f * std::sqrt(std::abs(std::cos(kTurn / 2 * i / kSteps)))); });
}

}  // namespace nayvo::bake
