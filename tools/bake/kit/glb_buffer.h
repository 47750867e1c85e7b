#pragma once

#include <tiny_gltf.h>

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace nayvo::bake {

/// glTF is right-handed, so x is mirrored on the way out.
inline Vec3 MirrorPoint(Vec3 point) { return {-point.x, point.y, point.z}; }
inline Vec4 MirrorRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }

/// Appends data to the one buffer of a glTF document.
class GlbBuffer {
 public:
  explicit GlbBuffer(tinygltf::Model& document) : document_(document) { document_.buffers.resize(1); }

  /// Returns the buffer view.
  int AddBytes(std::string_view bytes);

  /// Returns the accessor. `type` and `component` are glTF's descriptions of T.
  template <class T>
  int Add(const std::vector<T>& items, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    return AddAccessor({reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)}, items.size(), type,
                       component);
  }

  /// These also state the least and greatest value, which glTF asks of positions and times.
  int AddPositions(const std::vector<Vec3>& positions);
  int AddTimes(const std::vector<float>& times);

 private:
  int AddAccessor(std::string_view bytes, size_t count, int type, int component);

  tinygltf::Model& document_;
};

}  // namespace nayvo::bake
