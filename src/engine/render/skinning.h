#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace nayvo {

/// Adds the weighted blend shapes to vertices that start as a copy of the mesh's.
void ApplyBlendShapes(const Mesh& mesh, const std::vector<float>& weights, std::vector<Vertex>& vertices);

/// Moves the vertices with their joints. It takes the mean of linear skinning, which pinches a bent joint, and
/// dual-quaternion skinning, which bulges it.
void ApplySkin(const Mesh& mesh, const std::vector<Mat4>& joints, std::vector<Vertex>& vertices);

}  // namespace nayvo
