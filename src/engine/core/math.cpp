/*
 * Does the longer arithmetic for colours, rotations, steps and boxes. FromEuler and ToEuler share
 * one order of turns, so a change to one needs the same change in the other.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace nayvo {
namespace {

float WrapDegrees(float radians) {
  constexpr float kNoise = 1e-4f;  // Rounding must not turn 0 into 359.9999.
  const float degrees = glm::degrees(radians);
  // -90 becomes 270, while -0.00005 counts as noise and becomes 0.
  return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Color ParseColor(std::string_view text) {
  if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, which refuses "#12345G".
    if (std::from_chars(text.data() + 1, end, value, 16).ptr == end) {
      // With nine characters the lowest byte is alpha: "#FF000080" is red at 128 / 255, about
      // half.
      return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.f);
    }
  }
  throw Error("\"{}\" is not a colour", text);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // The third column is where forward ends up, and this is the length of its horizontal part. As
  // it is not negative, pitch stays within 90 degrees of level before wrapping.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Straight up or down, yaw and roll are one turn: call it yaw.
  if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float kTiny = 1e-12f;
  if (glm::dot(forward, forward) < kTiny) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // When up and forward are parallel their cross product vanishes, so another axis stands in: z,
  // or y if forward itself lies close to z.
  if (glm::dot(x, x) < kTiny) x = glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z);
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// From 350 to 10 the difference is -340, which gives a turn of 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance) {
  const float distance = glm::distance(from, target);
  // The test for zero matters when maxDistance is negative, as the first test then fails and the
  // step would divide by zero.
  return distance <= maxDistance || distance == 0 ? target : from + (target - from) * (maxDistance / distance);
}

Mat4 Transform::Matrix() const {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Scales first, then turns, then moves.
  return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Bounds result;
  // The corners of an empty box are huge numbers, and adding them would make a box that spans
  // nearly everything.
  if (IsEmpty()) return result;
  // After a turn any corner may be the outermost, so all eight are added. The result encloses the
  // turned box and can be larger than it.
  for (int i = 0; i < 8; ++i) result.Add(TransformPoint(matrix, Corner(i)));
  return result;
}

}  // namespace nayvo
