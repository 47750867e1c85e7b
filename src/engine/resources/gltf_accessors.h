#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "engine/core/math.h"

/// The lowest level of reading glTF. Everything here throws on a file that points outside itself.
namespace nayvo::gltf {

/// An accessor's numbers, whatever their type, `width` to an element: cut short or padded with `padding`.
std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, int width, float padding = 0);

template <class Vector>
std::vector<Vector> ReadVectors(const tinygltf::Model& file, int accessor, float padding = 0) {
  const std::vector<float> floats = ReadFloats(file, accessor, Vector::length(), padding);
  std::vector<Vector> vectors(floats.size() / Vector::length());
  for (size_t i = 0; i < floats.size(); ++i) vectors[i / Vector::length()][i % Vector::length()] = floats[i];
  return vectors;
}

/// glTF is right-handed: these mirror x.
inline Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Vec4 MirroredRotation(Vec4 q) { return {q.x, -q.y, -q.z, q.w}; }
inline Mat4 Mirrored(const Mat4& matrix) {
  const Mat4 mirror = Transform{.scale = {-1, 1, 1}}.Matrix();
  return mirror * matrix * mirror;
}

}  // namespace nayvo::gltf
