/*
 * Builds the basic solids as grids of points joined by triangles. Sheet bends a grid through a
 * function and measures its normals, and Panel, Ball and Ring are sheets. Lathe turns a profile
 * around the y axis, which gives Cylinder and, by narrowing that, Cone. Box joins six faces whose
 * edges are rounded by pushing points out from a smaller core.
 */
#include "bake/kit/primitives.h"

#include <algorithm>

namespace nayvo::bake {
namespace {

// Openness is stored by point, so wide flat faces need points in between for shade to show on
// them.
constexpr float kOcclusionCell = .2f;

/// Rows of `columns` + 1 points each, from the top down.
Shape Grid(int columns, int rows, const std::function<Point(int, int)>& pointAt) {
  Shape shape;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) shape.points.push_back(pointAt(column, row));
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const unsigned above = row * (columns + 1) + column;
      const unsigned below = above + columns + 1;
      // Both triangles turn from across to down, the same way as the cross products behind the
      // normals. With 4 columns, row 1 and column 2 give 7, 8, 13 and 7, 13, 12.
      shape.indices.insert(shape.indices.end(), {above, above + 1, below + 1, above, below + 1, below});
    }
  }
  return shape;
}

/// Where (radius, height) lies after `u` of a turn. The seam is at +z, behind a prop.
Vec3 Around(Vec2 place, float u) { return {-place.x * std::sin(u * kTurn), place.y, place.x * std::cos(u * kTurn)}; }

/// Where a box is cut along one axis: finely around its edges, coarsely between them.
std::vector<float> BoxCuts(float half, float radius, bool puffed) {
  constexpr float kFineRadius = .03f;
  constexpr int kMostSpans = 16;
  const float inner = half - radius;
  // A puffed face needs inner points to bulge, hence at least 4 spans. A half of 1 with a radius
  // of .25 leaves 1.5 between the edges, which makes 7.
  const int spans = std::clamp(static_cast<int>(inner * 2 / kOcclusionCell), puffed ? 4 : 1, kMostSpans);
  std::vector<float> cuts = {-half, half};
  // Adds a cut within each rounded edge, except where the radius is too small for it to matter.
  if (radius > kFineRadius || radius > half / 2) {
    cuts.insert(cuts.end(), {-inner - radius * .42f, inner + radius * .42f});
  }
  for (int i = 0; i <= spans; ++i) cuts.push_back(inner * (2.f * i / spans - 1));
  std::ranges::sort(cuts);
  return cuts;
}

Shape BoxFace(Vec3 half, float radius, bool puffed, Vec3 right, Vec3 down) {
  const Vec2 extent(std::abs(glm::dot(half, right)), std::abs(glm::dot(half, down)));
  const std::vector<float> across = BoxCuts(extent.x, radius, puffed);
  const std::vector<float> along = BoxCuts(extent.y, radius, puffed);
  return Grid(across.size() - 1, along.size() - 1, [&](int column, int row) {
    const Vec3 flat = glm::cross(right, down) * half + right * across[column] + down * along[row];
    // The nearest point of the box shrunk by the radius. In the flat part it lies straight below,
    // and near an edge it lies aslant, which rounds the edge. With a half of 1 and a radius of
    // .25, (1, 1, 0) has its core at (.75, .75, 0) and ends at about (.93, .93, 0).
    const Vec3 core = glm::clamp(flat, radius - half, half - radius);
    const Vec3 normal = glm::normalize(flat - core);
    return Point{core + normal * radius, normal, Vec2(across[column], along[row]) / extent / 2.f + .5f};
  });
}

}  // namespace

// `at` must accept a u slightly below 0 and above 1, because the normals at the sides are measured
// across them.
Shape Sheet(int columns, int rows, const std::function<Vec3(float, float)>& at) {
  constexpr float kStep = .002f;
  return Grid(columns, rows, [&](int column, int row) {
    const float u = static_cast<float>(column) / columns;
    const float v = static_cast<float>(row) / rows;
    // Normals are taken a little way in from the top and bottom, where a surface may shrink to a point.
    const float inner = std::clamp(v, 2 * kStep, 1 - 2 * kStep);
    const Vec3 normal = glm::cross((at(u + kStep, inner) - at(u - kStep, inner)) / kStep,
                                   (at(u, inner + kStep) - at(u, inner - kStep)) / kStep);
    // Where the surface has no extent in one direction there is no normal to measure, so it points
    // up.
    return Point{at(u, v), glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0), {u, v}};
  });
}

Shape Panel(Vec2 size, float cell) {
  // Rounds up, so no cell is larger than asked: 2 by 1 with cells of .3 gives 7 by 4.
  const Vec2 cells = glm::ceil(size / cell);
  return Sheet(cells.x, cells.y, [&](float u, float v) { return Vec3(Vec2(u - .5f, .5f - v) * size, 0); });
}

Shape Box(Vec3 size, float radius, float puff) {
  const Vec3 half = size / 2.f;
  const float thinnest = std::min({half.x, half.y, half.z});
  // A radius of zero would leave BoxFace no direction for its normals, and one above the thinnest
  // half would turn the core inside out.
  radius = std::clamp(radius, thinnest * .01f, thinnest * .98f);
  const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  Shape box;
  // Right crossed with down points out of the box for each of the six pairs.
  for (const auto& [right, down] : {std::pair{x, -y}, {-x, -y}, {z, -y}, {-z, -y}, {x, -z}, {x, z}}) {
    box.Join(BoxFace(half, radius, puff > 0, right, down));
  }
  if (puff <= 0) return box;
  return box.Warp([&](Vec3 position) {
    const Vec3 share = position / half;
    const Vec3 slack = 1.f - share * share;
    // The middle of a face moves out by the full puff, and the slack falls to zero at its edges,
    // so the faces stay joined.
    return position + share * Vec3(slack.y * slack.z, slack.x * slack.z, slack.x * slack.y) * puff;
  });
}

Shape Ball(Vec3 radii, int sides) {
  return Sheet(sides, std::max(3, sides * 2 / 3),
               [&](float u, float v) { return Around({std::sin(v * kTurn / 2), std::cos(v * kTurn / 2)}, u) * radii; });
}

Shape Ring(float radius, float thickness, int sides, int tubeSides) {
  return Sheet(sides, tubeSides, [&](float u, float v) {
    // v starts on the inside of the tube and goes over the top: radius 1 and thickness .2 begin at
    // .8 and reach 1.2 halfway.
    return Around({radius - thickness * std::cos(v * kTurn), thickness * std::sin(v * kTurn)}, u);
  });
}

Shape Lathe(std::vector<Vec2> profile, int sides, int rounding) {
  profile = RoundCorners(std::move(profile), rounding);
  // Profiles are given from the bottom up, but Grid takes its rows from the top.
  std::ranges::reverse(profile);
  const int last = static_cast<int>(profile.size()) - 1;
  std::vector<float> travelled = {0};
  // Measures v along the profile, so that unevenly spaced rows do not stretch a picture. The
  // profile needs some length, since the total is a divisor.
  for (int i = 0; i < last; ++i) travelled.push_back(travelled.back() + glm::distance(profile[i], profile[i + 1]));
  return Grid(sides, last, [&](int column, int row) {
    const float u = static_cast<float>(column) / sides;
    // Runs from the row below to the row above, or to the row itself at the ends. Turned by a
    // quarter it points outwards: straight up (0, 1) becomes (1, 0).
    const Vec2 upwards = profile[std::max(row - 1, 0)] - profile[std::min(row + 1, last)];
    const Vec3 normal = glm::normalize(Around({upwards.y, -upwards.x}, u));
    return Point{Around(profile[row], u), normal, {u, travelled[row] / travelled.back()}};
  });
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
  const float thinnest = std::min(radius, height / 2);
  bevel = std::clamp(bevel, thinnest * .01f, thinnest * .95f);
  // Puts the middle of the bevel close to a true arc, which would pass .29 of the bevel from both
  // sides.
  const float soft = bevel * .3f;
  return Lathe({{0, 0},
                {radius - bevel, 0},
                {radius - soft, soft},
                {radius, bevel},
                {radius, height - bevel},
                {radius - soft, height - soft},
                {radius - bevel, height},
                {0, height}},
               sides, 0);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
  const float widest = std::max(bottomRadius, topRadius);
  return Cylinder(widest, height, widest * .15f, sides).Warp([&](Vec3 position) {
    // The cylinder stands on y = 0, so y / height runs from 0 to 1. Radii of 2 and 1 scale the
    // middle by .75. At least one radius must be above zero.
    const float width = glm::mix(bottomRadius, topRadius, position.y / height) / widest;
    return position * Vec3(width, 1, width);
  });
}

}  // namespace nayvo::bake
