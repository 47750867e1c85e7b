#pragma once

#include <optional>
#include <vector>

#include "engine/physics/nav_mesh.h"
#include "engine/scene/object.h"

namespace nayvo {

/// Makes the scene walkable for NavAgents; a scene needs one, on any object. Every solid collider that has no RigidBody
/// is floor or obstacle, a round one as the box around it. The template gives "agentRadius", "agentHeight" and
/// "agentClimb".
///
/// Nothing is worked out until a path is asked for, and again only when those colliders have changed.
class NavSurface : public Component {
 public:
  /// See NavMesh::FindPath.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

 private:
  void Load(const Fields& fields) override;

  NavMesh::Walker walker_;
  std::vector<Vec3> corners_;
  std::optional<NavMesh> mesh_;
};

}  // namespace nayvo
