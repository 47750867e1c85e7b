#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace nayvo {

/// Poses a mesh's vertices with its blend shapes and joints. Runs of them may be posed on different threads at once.
///
/// The joints move the vertices by the mean of linear skinning, which pinches a bent joint, and dual-quaternion
/// skinning, which bulges it.
class Posing {
 public:
  /// Keeps references to all three.
  Posing(const Mesh& mesh, const std::vector<float>& weights, const std::vector<Mat4>& joints);

  /// Makes `vertices[first, last)` the mesh's, posed. `vertices` has as many as the mesh.
  void Apply(std::span<Vertex> vertices, size_t first, size_t last) const;

  struct DualQuaternion {
    Quat real{0, 0, 0, 0};
    Quat dual{0, 0, 0, 0};
    /// A scaled joint has no dual quaternion.
    bool valid = true;
  };

 private:
  void Skin(const SkinWeights& skin, Vertex& vertex) const;

  const Mesh& mesh_;
  const std::vector<float>& weights_;
  const std::vector<Mat4>& joints_;
  std::vector<DualQuaternion> duals_;
};

}  // namespace nayvo
