#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace nayvo {

/// The triangles of a mesh, hit from either side. Skinning and blend shapes do not move them.
///
/// In a template it takes the mesh of its own object's MeshRenderer, or of the one that "renderer" points to.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);

  /// A convex collider is a simple hull around the mesh. One on a rigid body that flies is always convex.
  bool IsConvex() const;

  /// The texture coordinate at a world point on one of the mesh's triangles.
  Vec2 TextureCoordAt(int triangle, Vec3 point) const;

  struct Spot {
    Vec3 point;
    Vec2 textureCoord;
  };
  /// The place on the triangles that is nearest to a world point. Nothing when there are none.
  std::optional<Spot> NearestTo(Vec3 point) const;

  Bounds LocalBounds() const override { return {bounds_.min + center, bounds_.max + center}; }

 private:
  struct Triangles;

  void Load(const Fields& fields) override;
  void OnCreated() override;
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

  std::shared_ptr<const Mesh> mesh_;
  Bounds bounds_{Vec3(0), Vec3(0)};
  bool convex_ = false;
  Handle<Object> source_;
  /// Built by the first ray, and shared by the shapes of every scale.
  mutable std::shared_ptr<Triangles> triangles_;
};

}  // namespace nayvo
