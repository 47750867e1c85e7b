#pragma once

#include "engine/physics/nav_mesh.h"

namespace nayvo {

/// Runs Recast over the triangles (three world points each). Throws Error when there is nowhere to stand.
std::shared_ptr<dtNavMesh> BuildDetourMesh(const std::vector<Vec3>& corners, const NavMesh::Walker& walker);

}  // namespace nayvo
