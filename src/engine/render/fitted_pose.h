#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace nayvo {

/// Appends those of `triangles` that face `eye`, given in the vertices' own space: a point, or with w 0 the way
/// towards an eye that is infinitely far. Front faces wind clockwise as seen there, even where the object is mirrored,
/// as the rasteriser then takes the other winding as seen in the world. Those seen nearly edge on are kept, so that
/// nothing is dropped that would have been drawn.
void AppendFacing(std::span<const Vec3> positions, std::span<const uint32_t> triangles, Vec4 eye,
                  std::vector<uint32_t>& facing);

/// The triangles of a posed mesh that one view draws, over only the vertices that they use, in the order that they
/// use them. A software rasteriser transforms every vertex that a draw reaches on one thread, pays more for those that
/// lie far apart, and would transform the triangles that face away only to drop them.
class FittedPose {
 public:
  /// What one section of the mesh needs: its form to be drawn and, for a shadow, one to be drawn whole.
  struct Need {
    std::span<const uint32_t> drawn;
    bool twoSided = false;
    std::optional<std::span<const uint32_t>> caster;

    bool operator==(const Need& other) const;
  };

  /// Fits the pose to the view, unless it already is: false then.
  bool Fit(std::span<const Vertex> posed, uint64_t pose, const std::vector<Need>& needs, Vec4 eye);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  Mesh::Section Drawn(size_t need) const { return drawn_.at(need); }
  std::optional<Mesh::Section> Caster(size_t need) const { return casters_.at(need); }

 private:
  /// Appends the triangles, with the vertices they use that are not in yet, and returns where they lie. `placed`
  /// tells, for each posed vertex, where it is in `vertices_`, or -1.
  Mesh::Section Append(std::span<const Vertex> posed, std::span<const uint32_t> triangles, std::vector<int>& placed);

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Mesh::Section> drawn_;
  std::vector<std::optional<Mesh::Section>> casters_;

  /// What the fit was made for.
  uint64_t pose_ = 0;
  std::vector<Need> needs_;
  Vec4 eye_{0};
};

}  // namespace nayvo
