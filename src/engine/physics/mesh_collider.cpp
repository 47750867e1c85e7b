/*
 * Turns a mesh into a Bullet shape: either a simplified convex hull, or a triangle tree that
 * shapes of different scales share. SetMesh drops the old tree, and MakeShape builds a new one
 * when a shape that is not convex is next needed. TextureCoordAt and NearestTo need no shape, as
 * they read the mesh's own index list, where triangle n starts at index 3n.
 */
#include "engine/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

/// Bullet's own margin would make small goods hover.
constexpr float kHullMargin = 0.003f;

// Collects the scaled vertices in an exact hull without margin, lets btShapeHull reduce them to
// fewer points, and copies those into the hull that is returned. If that fails, the exact points
// are used instead.
std::shared_ptr<btCollisionShape> HullOf(const Mesh& mesh, Vec3 scale) {
  btConvexHullShape exact;
  exact.setMargin(0);
  // False puts off the bounding box, which is then worked out once after the last point.
  for (const Vertex& vertex : mesh.vertices) exact.addPoint(ToBullet(vertex.position * scale), false);
  exact.recalcLocalAabb();
  btShapeHull simple(&exact);
  auto hull = std::make_shared<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  // A flat mesh has no hull to simplify.
  const bool simplified = simple.buildHull(0);
  const btVector3* points = simplified ? simple.getVertexPointer() : exact.getUnscaledPoints();
  for (int i = 0; i < (simplified ? simple.numVertices() : exact.getNumPoints()); ++i) hull->addPoint(points[i], false);
  hull->recalcLocalAabb();
  return hull;
}

// Hands back its argument, so that the triangles can be filled in within a member initializer. One
// or two leftover indices at the end are ignored.
btTriangleMesh* Filled(btTriangleMesh& triangles, const Mesh& mesh) {
  const auto corner = [&](size_t index) { return ToBullet(mesh.vertices[mesh.indices[index]].position); };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  return &triangles;
}

}  // namespace

struct MeshCollider::Triangles {
  explicit Triangles(const Mesh& mesh) : tree(Filled(corners, mesh), /*useQuantizedAabbCompression=*/true) {}

  // Must stay above `tree`: members are built in this order, and the tree reads the filled corners
  // and keeps pointing at them.
  btTriangleMesh corners;
  btBvhTriangleMeshShape tree;
};

NAYVO_COMPONENT(MeshCollider);

void MeshCollider::Load(const Fields& fields) {
  Collider::Load(fields);
  fields.Read("convex", convex_);
  source_ = fields.Get<Handle<Object>>("renderer", GetObject());
}

void MeshCollider::OnCreated() {
  // A mesh that was set before this point wins over the renderer's.
  if (source_ && !mesh_) SetMesh(source_->Require<MeshRenderer>().GetMesh());
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  bounds_ = mesh_ && !mesh_->vertices.empty() ? mesh_->ComputeBounds() : Bounds{Vec3(0), Vec3(0)};
  // Shapes already handed out hold their own reference to the old triangles, so those live on
  // until the last such shape is gone.
  triangles_ = nullptr;
  ForgetShape();
}

// Without a body, or with a kinematic one, the exact triangles are kept unless the template asks
// for a hull.
bool MeshCollider::IsConvex() const { return convex_ || (Body() && !Body()->isKinematic); }

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
  if (!mesh_ || mesh_->indices.size() < 3) return std::make_shared<btEmptyShape>();
  if (IsConvex()) return HullOf(*mesh_, scale);
  if (!triangles_) triangles_ = std::make_shared<Triangles>(*mesh_);
  // The shape only points at the triangles, so its deleter keeps them alive.
  return {new btScaledBvhTriangleMeshShape(&triangles_->tree, ToBullet(scale)),
          [triangles = triangles_](btCollisionShape* shape) { delete shape; }};
}

// The triangle must exist in the mesh. Its number is the one Bullet reports, since Filled adds the
// triangles in index order.
Vec2 MeshCollider::TextureCoordAt(int triangle, Vec3 point) const {
  const auto corner = [&](int i) -> const Vertex& { return mesh_->vertices[mesh_->indices[3 * triangle + i % 3]]; };
  // The vertices do not include `center`, so it is taken off the point.
  const Vec3 local = GetObject().ToLocal(point) - center;
  // Each corner weighs as much as the area between the point and the opposite edge.
  Vec2 sum{0};
  float area = 0;
  for (int i = 0; i < 3; ++i) {
    // This is twice the area, but the factor cancels out in the division. At corner 0 the other
    // two weights are 0, which leaves exactly that corner's coordinate.
    const float weight = glm::length(glm::cross(corner(i + 1).position - local, corner(i + 2).position - local));
    sum += corner(i).uv * weight;
    area += weight;
  }
  // A triangle squeezed to a point has no area to divide by.
  return area > 0 ? sum / area : corner(0).uv;
}

std::optional<MeshCollider::Spot> MeshCollider::NearestTo(Vec3 point) const {
  if (!mesh_) return std::nullopt;
  // Corners are compared in world space, so that an unevenly scaled object cannot change which
  // triangle is nearest.
  const auto corner = [&](size_t index) {
    return ToBullet(GetObject().ToWorld(mesh_->vertices[mesh_->indices[index]].position + center));
  };
  btVoronoiSimplexSolver solver;
  std::optional<Spot> nearest;
  for (size_t i = 0; i + 2 < mesh_->indices.size(); i += 3) {
    btSubSimplexClosestResult result;
    solver.closestPtPointTriangle(ToBullet(point), corner(i), corner(i + 1), corner(i + 2), result);
    const Vec3 found = FromBullet(result.m_closestPointOnSimplex);
    if (!nearest || glm::distance(found, point) < glm::distance(nearest->point, point)) {
      nearest = Spot{found, TextureCoordAt(static_cast<int>(i / 3), found)};
    }
  }
  return nearest;
}

}  // namespace nayvo
