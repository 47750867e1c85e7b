#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace nayvo {

/// Where someone can walk among some triangles, worked out by Recast and searched by Detour.
class NavMesh {
 public:
  struct Walker {
    float radius = 0.3f;
    float height = 1.7f;
    /// The highest step that is taken in stride.
    float climb = 0.15f;
  };

  /// `corners` holds three world points for each triangle. Throws Error when there is nowhere to stand.
  NavMesh(const std::vector<Vec3>& corners, const Walker& walker);

  /// The corners of the shortest way from the walkable point nearest to `from`, that point included, to the reachable
  /// point nearest to `to`. Empty when `from` is far from anywhere walkable.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  std::shared_ptr<dtNavMesh> mesh_;
  std::shared_ptr<dtNavMeshQuery> query_;
};

}  // namespace nayvo
