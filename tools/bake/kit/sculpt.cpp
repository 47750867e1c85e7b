/*
 * Turns a distance field into a triangle mesh. Sculpt has SurfaceNet sample the field on a grid
 * and join one point per crossed cell into quads, then thins the result with Simplify, and last
 * takes the normals from the field itself. FieldNormal serves both the placing of points and that
 * final pass. Negative distances count as inside throughout, and the block sampling relies on
 * values that are close to true distances.
 */
#include "bake/kit/sculpt.h"

#include <meshoptimizer.h>

#include <stdexcept>

namespace nayvo::bake {
namespace {

using Cell = glm::ivec3;

// Bits 0, 1 and 2 of the corner number are its x, y and z, so corner 5 is (1, 0, 1).
Cell CornerOffset(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }

/// Meshes a field by surface nets: one point in every cell that the surface crosses.
class SurfaceNet {
 public:
  // The grid starts 1.37 cells before `low`, and its size is rounded up to whole blocks. A span of
  // 10 cells asks for 14 samples and gets 16, so it also ends beyond `high`. The field is held by
  // reference and must outlive the net.
  SurfaceNet(const Field& field, Vec3 low, Vec3 high, float cell)
      : field_(field),
        low_(low - cell * 1.37f),
        cell_(cell),
        size_((Cell((high - low) / cell + 4.f) / kBlock + 1) * kBlock),
        distances_(size_.x * size_.y * size_.z),
        pointOfCell_(distances_.size()) {}

  Shape Build() {
    // Every sample must be in place before the first cell is netted. Cells stop one short of the
    // grid's size because each also reads the samples at +1. The shape is moved out, so a net can
    // be built once.
    ForEach(size_ / kBlock, [&](Cell block) { SampleBlock(block * kBlock); });
    ForEach(size_ - 1, [&](Cell cell) { NetCell(cell); });
    return std::move(shape_);
  }

 private:
  static constexpr int kBlock = 4;

  template <class Visit>
  static void ForEach(Cell count, Visit visit) {
    for (int z = 0; z < count.z; ++z) {
      for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) visit(Cell(x, y, z));
      }
    }
  }

  int Index(Cell cell) const { return (cell.z * size_.y + cell.y) * size_.x + cell.x; }

  /// One sample stands for a whole block that is far from the surface.
  void SampleBlock(Cell first) {
    const float middle = field_(low_ + (Vec3(first) + (kBlock - 1) / 2.f) * cell_);
    const bool far = std::abs(middle) > cell_ * (kBlock + 1);
    ForEach(Cell(kBlock), [&](Cell offset) {
      distances_[Index(first + offset)] = far ? middle : field_(low_ + Vec3(first + offset) * cell_);
    });
  }

  void NetCell(Cell cell) {
    std::array<float, 8> corners;
    int inside = 0;
    for (int i = 0; i < 8; ++i) {
      corners[i] = distances_[Index(cell + CornerOffset(i))];
      inside += corners[i] < 0;
    }
    if (inside == 0 || inside == 8) return;

    Vec3 position = low_ + (Vec3(cell) + MeanCrossing(corners)) * cell_;
    // One step along the normal brings the averaged point closer to the real surface. The clamp to
    // half a cell limits the damage where the field overstates the distance.
    position -= FieldNormal(field_, position, cell_ / 5) * std::clamp(field_(position), -cell_ / 2, cell_ / 2);
    pointOfCell_[Index(cell)] = shape_.points.size();
    shape_.points.push_back({position});
    // Cells on the low faces lack the neighbours that AddQuad reaches back to. Their points are
    // still stored, since later cells use them.
    if (cell.x == 0 || cell.y == 0 || cell.z == 0) return;
    for (int axis = 0; axis < 3; ++axis) {
      // Each grid edge belongs to the cell whose corner 0 starts it, so it gives one quad at most.
      // The other three cells round the edge come earlier in ForEach's order and share its change
      // of sign, so their points exist already.
      if ((corners[0] < 0) != (corners[1 << axis] < 0)) AddQuad(Index(cell), axis, corners[0] < 0);
    }
  }

  static Vec3 MeanCrossing(const std::array<float, 8>& corners) {
    Vec4 sum(0);
    for (int from = 0; from < 8; ++from) {
      for (const int to : {from | 1, from | 2, from | 4}) {
        // Where the bit is already set, `to` equals `from` and is skipped here too, so each edge
        // counts once, from its lower end.
        if ((corners[from] < 0) == (corners[to] < 0)) continue;
        // Distances of -1 and 3 put the crossing a quarter of the way along. The sum's w counts
        // the crossings, and is not 0 because NetCell has dropped cells that lie wholly on one
        // side.
        const float share = corners[from] / (corners[from] - corners[to]);
        sum += Vec4(glm::mix(Vec3(CornerOffset(from)), Vec3(CornerOffset(to)), share), 1);
      }
    }
    return Vec3(sum) / sum.w;
  }

  void AddQuad(int cell, int axis, bool facesForwards) {
    const Cell strides(1, size_.x, size_.x * size_.y);
    int u = strides[(axis + 1) % 3];
    int v = strides[(axis + 2) % 3];
    // Unswapped, the triangles wind so that their cross product points along +axis, which is
    // outwards when corner 0 is inside. Swapping u and v turns them over.
    if (!facesForwards) std::swap(u, v);
    for (const int corner : {cell, cell - u, cell - u - v, cell, cell - u - v, cell - v}) {
      shape_.indices.push_back(pointOfCell_[corner]);
    }
  }

  const Field& field_;
  Vec3 low_;
  float cell_;
  Cell size_;
  std::vector<float> distances_;
  std::vector<unsigned> pointOfCell_;
  Shape shape_;
};

}  // namespace

Shape Sculpt(const Field& field, Vec3 low, Vec3 high, int triangles, float cell) {
  constexpr float kDefaultCells = 60;
  const Vec3 size = high - low;
  if (cell <= 0) cell = std::max({size.x, size.y, size.z}) / kDefaultCells;
  Shape net = SurfaceNet(field, low, high, cell).Build();
  // Also protects Simplify, which reads the first point without asking whether there is one.
  if (net.indices.empty()) throw std::runtime_error("a sculpted field has no surface inside its bounds");
  return Simplify(std::move(net), triangles).Each([&](Point& point) {
    point.normal = FieldNormal(field, point.position, cell * .6f);
  });
}

Vec3 FieldNormal(const Field& field, Vec3 position, float step) {
  // The tiny y keeps normalize from dividing by 0 where the field is level, and gives straight up
  // there. Four samples at the corners of a tetrahedron are enough, as a constant part of the
  // field cancels out.
  Vec3 slope(0, 1e-12f, 0);
  for (const Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    slope += corner * field(position + corner * step);
  }
  return glm::normalize(slope);
}

Vec3 Land(const Field& field, Vec3 from, Vec3 direction) {
  constexpr int kSteps = 64;
  constexpr float kCaution = .7f;
  direction = glm::normalize(direction);
  // Head on, each step leaves .3 of the distance: 1, .3, .09. The caution allows for fields that
  // overstate distance, and a negative value steps back out. A ray that misses still returns
  // wherever its last step ended.
  for (int i = 0; i < kSteps; ++i) from += direction * field(from) * kCaution;
  return from;
}

Shape Simplify(Shape shape, int triangles) {
  // The simplifier is shown a gently rippled copy. Otherwise it leaves flat and straight stretches as long slivers,
  // which neither hold vertex colours nor bend at a joint.
  constexpr float kRipples = 14;
  constexpr float kRippleSlope = .3f;
  // The shape must have at least one point. An extent of 2 gives a frequency of 7 and ripples
  // about .04 high, so they keep their slope at any size.
  const float extent = meshopt_simplifyScale(&shape.points[0].position.x, shape.points.size(), sizeof(Point));
  const float frequency = kRipples / extent;
  std::vector<Vec3> rippled;
  for (const Point& point : shape.points) {
    const Vec3 p = point.position;
    rippled.push_back(p + glm::sin(Vec3(p.y + p.z, p.z - p.x, p.x - p.y) * frequency) * kRippleSlope / frequency);
  }
  std::vector<unsigned>& indices = shape.indices;
  // The allowed error of 1 is relative to the extent, so the triangle count is the limit that
  // matters. Only the indices change, which leaves the true, unrippled points in place.
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &rippled[0].x, rippled.size(),
                                  sizeof(Vec3), std::min<size_t>(triangles * 3, indices.size()), 1, 0, nullptr));
  // Rejects no triangle, but drops the points that the thinned indices no longer use.
  return shape.Trim([](Vec3) { return false; });
}

}  // namespace nayvo::bake
