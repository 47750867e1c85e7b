/*
 * Gathers the world triangles of the solid colliders without a body and searches a NavMesh made of
 * them. FindPath collects them anew on each call and compares them with the list behind the
 * current mesh, so a collider that came, went or moved leads to a new mesh.
 */
#include "engine/physics/nav_surface.h"

#include "engine/physics/mesh_collider.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

/// The outward triangles of a box, as numbers of Bounds::Corner.
constexpr int kBoxTriangles[][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 2, 3}, {0, 3, 1},
                                    {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};

// A mesh adds its real triangles, even if the collider is convex. Anything else adds the 12
// triangles of its local box.
void AddTriangles(const Collider& collider, std::vector<Vec3>& corners) {
  const Object& object = collider.GetObject();
  const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
  if (const Mesh* mesh = meshCollider ? meshCollider->SharedMesh().get() : nullptr) {
    for (uint32_t index : mesh->indices)
      corners.push_back(object.ToWorld(mesh->vertices[index].position + collider.center));
    return;
  }
  const Bounds box = collider.LocalBounds();
  for (const auto& triangle : kBoxTriangles) {
    for (int corner : triangle) corners.push_back(object.ToWorld(box.Corner(corner)));
  }
}

}  // namespace

NAYVO_COMPONENT(NavSurface);

void NavSurface::Load(const Fields& fields) {
  fields.Read("agentRadius", walker_.radius);
  fields.Read("agentHeight", walker_.height);
  fields.Read("agentClimb", walker_.climb);
  // The radius sets the cell size, so it cannot be 0. Written this way, the test also rejects NaN.
  if (!(walker_.radius > 0)) throw Error("\"agentRadius\" must be above 0");
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) {
  std::vector<Vec3> corners;
  for (const Collider* collider : Collider::All()) {
    if (!collider->isTrigger && !collider->Body()) AddTriangles(*collider, corners);
  }
  if (!mesh_ || corners != corners_) {
    mesh_.emplace(corners, walker_);
    // Stored only after the mesh is built. If building throws, mesh_ is left empty and the next
    // call tries again.
    corners_ = std::move(corners);
  }
  return mesh_->FindPath(from, to);
}

}  // namespace nayvo
