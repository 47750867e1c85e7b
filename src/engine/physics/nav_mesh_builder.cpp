/*
 * Turns loose triangles into a Detour navigation mesh. SampleSolids rasterizes them into columns
 * of solid cells and marks what can be stood on. TraceFloor keeps the floor that the walker fits
 * on, splits it into regions and turns their outlines into polygons, which BuildDetourMesh packs
 * into Detour's format. Each step works on the result of the one before, so their order is fixed,
 * and Check ends the build with an Error when one fails.
 */
#include "engine/physics/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/error.h"

namespace nayvo {
namespace {

/// The scene is sampled in cells this many times smaller than the walker's radius, and half as high as wide.
constexpr float kCellsPerRadius = 3;
constexpr float kSteepestSlope = 40;
/// How far, in cells, a straightened edge may stray from the sampled one.
constexpr float kEdgeError = 1;
constexpr int kCornersPerPolygon = 6;

void Check(bool succeeded) {
  if (!succeeded) throw Error("there is no floor to walk on");
}

/// The walker's size in whole cells.
struct Grid {
  // A radius of 0.3, height of 1.7 and climb of 0.15 give cells 0.1 wide and 0.05 high, a headroom
  // of 34 and a climb of 3. Headroom is rounded up, so that the walker is not sent under something
  // slightly too low.
  explicit Grid(const NavMesh::Walker& walker)
      : cell(walker.radius / kCellsPerRadius),
        layer(cell / 2),
        headroom(static_cast<int>(std::ceil(walker.height / layer))),
        climb(static_cast<int>(std::lround(walker.climb / layer))) {}

  // The order of these fields matters: `layer` is worked out from `cell`, and the other two from
  // `layer`.
  float cell;
  float layer;
  int headroom;
  int climb;
};

void SampleSolids(rcContext& context, const std::vector<Vec3>& corners, const Grid& grid, rcHeightfield& solids) {
  Bounds bounds;
  for (Vec3 corner : corners) bounds.Add(corner);
  // A perfectly level floor would otherwise have a box without any height.
  bounds.max.y += grid.layer;
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&bounds.min.x, &bounds.max.x, grid.cell, &width, &depth);
  Check(rcCreateHeightfield(&context, solids, width, depth, &bounds.min.x, &bounds.max.x, grid.cell, grid.layer));

  const int count = static_cast<int>(corners.size());
  // No corner is shared between triangles, so index n is simply corner n.
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  std::vector<unsigned char> areas(count / 3, RC_NULL_AREA);
  // Marks only triangles that face up and are not too steep, so the winding counts. The others
  // stay solid, as obstacles.
  rcMarkWalkableTriangles(&context, kSteepestSlope, &corners[0].x, count, indices.data(), count / 3, areas.data());
  Check(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), count / 3, solids, grid.climb));
  // Low things on the floor, up to the climb, become walkable; after that, floor with too little
  // room above it is ruled out.
  rcFilterLowHangingWalkableObstacles(&context, grid.climb, solids);
  rcFilterWalkableLowHeightSpans(&context, grid.headroom, solids);
}

void TraceFloor(rcContext& context, rcHeightfield& solids, const Grid& grid, rcPolyMesh& polygons) {
  rcCompactHeightfield floor;
  Check(rcBuildCompactHeightfield(&context, grid.headroom, grid.climb, solids, floor));
  // Takes a radius, which is kCellsPerRadius cells, off every edge of the floor. The walker can
  // then be treated as a point that keeps clear of walls.
  Check(rcErodeWalkableArea(&context, static_cast<int>(kCellsPerRadius), floor));
  Check(rcBuildDistanceField(&context, floor));
  // Both areas are in cells. The distance field must exist by now, as the regions grow from it.
  Check(rcBuildRegions(&context, floor, /*borderSize=*/0, /*minRegionArea=*/8, /*mergeRegionArea=*/400));
  rcContourSet outlines;
  Check(rcBuildContours(&context, floor, kEdgeError, /*maxEdgeLen=*/0, outlines));
  // An outcome without polygons counts as a failure too, for instance when all the floor was
  // narrower than the walker.
  Check(rcBuildPolyMesh(&context, outlines, kCornersPerPolygon, polygons) && polygons.npolys > 0);
  // Detour walks only on polygons that have some flag.
  std::fill_n(polygons.flags, polygons.npolys, 1);
}

}  // namespace

std::shared_ptr<dtNavMesh> BuildDetourMesh(const std::vector<Vec3>& corners, const NavMesh::Walker& walker) {
  // The code below takes the address of the first corner.
  Check(!corners.empty());
  const Grid grid(walker);
  rcContext context(/*state=*/false);
  rcHeightfield solids;
  SampleSolids(context, corners, grid, solids);
  rcPolyMesh polygons;
  TraceFloor(context, solids, grid, polygons);

  // What is not set stays zero, so there is no detail mesh and there are no off-mesh links.
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = walker.height;
  params.walkableRadius = walker.radius;
  params.walkableClimb = walker.climb;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  // The polygons' vertices are counted in cells from `bmin`; these sizes turn them back into world
  // units.
  params.cs = grid.cell;
  params.ch = grid.layer;

  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  // The flag hands `data` over to the mesh, which frees it, so it must not be freed here.
  Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  return mesh;
}

}  // namespace nayvo
