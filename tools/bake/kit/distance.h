#pragma once

#include <algorithm>

#include "engine/core/math.h"

/// Distances from the point `p` to solids: negative inside. Combine them in a lambda and give that to `Sculpt`.
namespace nayvo::bake::sd {

/// Both solids, melted together over the width `blend`.
inline float Union(float a, float b, float blend) {
  const float overlap = std::max(blend - std::abs(a - b), 0.f) / blend;
  return std::min(a, b) - overlap * overlap * blend / 4;
}

/// What the solids share, with the edge rounded over `blend`.
inline float Intersect(float a, float b, float blend) { return -Union(-a, -b, blend); }

/// `a` with `b` carved out.
inline float Subtract(float a, float b, float blend) { return Intersect(a, -b, blend); }

/// A skin `thickness` deep on each side of a solid's surface.
inline float Shell(float solid, float thickness) { return std::abs(solid) - thickness; }

/// Use the result in place of `p` to get a solid on both sides of x = 0.
inline Vec3 Mirror(Vec3 p) { return {std::abs(p.x), p.y, p.z}; }

inline float Sphere(Vec3 p, Vec3 centre, float radius) { return glm::distance(p, centre) - radius; }

inline float Ellipsoid(Vec3 p, Vec3 centre, Vec3 radii) {
  const Vec3 scaled = (p - centre) / radii;
  const float reach = glm::length(scaled);
  const float slope = glm::length(scaled / radii);
  return slope < 1e-6f ? -radii.x : reach * (reach - 1) / slope;
}

/// A round-ended rod from `a` to `b`, which may taper.
inline float Capsule(Vec3 p, Vec3 a, Vec3 b, float radiusA, float radiusB) {
  const Vec3 axis = b - a;
  const float t = std::clamp(glm::dot(p - a, axis) / glm::dot(axis, axis), 0.f, 1.f);
  return glm::length(p - a - axis * t) - glm::mix(radiusA, radiusB, t);
}

inline float Box(Vec3 p, Vec3 centre, Vec3 size, float radius) {
  const Vec3 beyond = glm::abs(p - centre) - size / 2.f + radius;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f) - radius;
}

/// A ring that lies flat.
inline float Torus(Vec3 p, Vec3 centre, float radius, float thickness) {
  p -= centre;
  return glm::length(Vec2(glm::length(Vec2(p.x, p.z)) - radius, p.y)) - thickness;
}

/// Upright, with rims rounded by `bevel`.
inline float Cylinder(Vec3 p, Vec3 centre, float radius, float height, float bevel) {
  p -= centre;
  const Vec2 beyond = Vec2(glm::length(Vec2(p.x, p.z)) - radius, std::abs(p.y) - height / 2) + bevel;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - bevel;
}

}  // namespace nayvo::bake::sd
