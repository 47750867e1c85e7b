#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/math.h"

/// Aids for authoring a candy's cut line. They are all in this header, so that the baker can use them.
namespace nayvo::CuttSugarPath {

/// The Catmull-Rom spline through two or more points, in `m_CurvePrecision` steps for each point and each end.
inline std::vector<Vec3> CreatCurve(std::vector<Vec3> points, int m_CurvePrecision = 3) {
  points.insert(points.begin(), Vec3(points.front()));
  points.push_back(Vec3(points.back()));
  const int spans = static_cast<int>(points.size()) - 3;
  const int steps = m_CurvePrecision * static_cast<int>(points.size());
  std::vector<Vec3> curve;
  for (int step = 0; step <= steps; ++step) {
    const float along = static_cast<float>(step) / steps * spans;
    const int span = std::min(static_cast<int>(along), spans - 1);
    const float t = along - span;
    const Vec3 a = points[span], b = points[span + 1], c = points[span + 2], d = points[span + 3];
    curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
  }
  return curve;
}

/// A node's name, which says what happens there.
inline std::string NodeName(size_t index, bool hasCutPiece, bool hasKeptPiece) {
  return std::string(hasCutPiece ? "CutPice_" : "") + (hasKeptPiece ? "RightPice_" : "") + "ndoe_" +
         std::to_string(index);
}

/// The first run of digits in a node's name, which is its place in the cutting order.
inline int NumberIn(const std::string& name) {
  const size_t digit = name.find_first_of("0123456789");
  return digit == name.npos ? 0 : std::stoi(name.substr(digit));
}

}  // namespace nayvo::CuttSugarPath
