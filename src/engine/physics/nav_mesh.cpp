#include "engine/physics/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include "engine/core/error.h"
#include "engine/physics/nav_mesh_builder.h"

namespace nayvo {
namespace {

constexpr int kMostPolygons = 1024;
/// How far from the floor a walker may stand and still find it.
constexpr Vec3 kReach{2, 2, 2};
constexpr float kEverywhere = 1e4f;

struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point{0};
};

/// Recast also finds floor inside tall furniture and on top of it, so the polygon nearest to the goal may be an island.
/// Only those that are joined to the start are considered.
Spot NearestReachable(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Spot& start, Vec3 goal) {
  dtPolyRef joined[kMostPolygons];
  int count = 0;
  query.findPolysAroundCircle(start.polygon, &start.point.x, kEverywhere, &filter, joined, nullptr, nullptr, &count,
                              kMostPolygons);
  Spot nearest = start;
  for (int i = 0; i < count; ++i) {
    Spot spot{joined[i]};
    query.closestPointOnPoly(spot.polygon, &goal.x, &spot.point.x, nullptr);
    if (glm::distance(spot.point, goal) < glm::distance(nearest.point, goal)) nearest = spot;
  }
  return nearest;
}

}  // namespace

NavMesh::NavMesh(const std::vector<Vec3>& corners, const Walker& walker)
    : mesh_(BuildDetourMesh(corners, walker)), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  if (dtStatusFailed(query_->init(mesh_.get(), kMostPolygons))) throw Error("the floor cannot be searched");
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const dtQueryFilter filter;
  Spot start;
  query_->findNearestPoly(&from.x, &kReach.x, &filter, &start.polygon, &start.point.x);
  if (!start.polygon) return {};
  const Spot end = NearestReachable(*query_, filter, start, to);

  dtPolyRef corridor[kMostPolygons];
  int length = 0;
  query_->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor, &length, kMostPolygons);
  std::vector<Vec3> corners(length + 2);
  int count = 0;
  query_->findStraightPath(&start.point.x, &end.point.x, corridor, length, &corners[0].x, nullptr, nullptr, &count,
                           length + 2);
  corners.resize(count);
  return corners;
}

}  // namespace nayvo
