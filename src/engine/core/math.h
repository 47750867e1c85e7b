#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace nayvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, in gamma space and not premultiplied.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};

/// The colour of 0xRRGGBB.
inline Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

/// Reads "#RRGGBB" or "#RRGGBBAA"; throws Error on anything else.
Color ParseColor(std::string_view text);

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

/// Does not clamp `t`.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Turns about z, then x, then y. Positive x pitches down.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
/// Steps at most `maxDistance` and lands exactly on the target.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

/// A place, a turn and a size.
struct Transform {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Mat4 Matrix() const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

/// An axis-aligned box, empty until a point is added.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Corner(int i) const { return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}; }
  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace nayvo
