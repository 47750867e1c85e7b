#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace nayvo {

/// Vertices and indices on the graphics card. It needs a GL context.
/// Shaders find position, normal, colour, uv with decal, and finish at locations 0 to 4.
class MeshBuffers {
 public:
  MeshBuffers();
  MeshBuffers(const MeshBuffers&) = delete;
  ~MeshBuffers();

  /// The mesh's own buffers, filled on first use.
  static const MeshBuffers& Of(const Mesh& mesh);

  void SetVertices(std::span<const Vertex> vertices);
  void SetIndices(std::span<const uint32_t> indices);
  /// Takes the mesh's indices, followed by those of each of its coarse sections.
  void SetIndices(const Mesh& mesh);

  /// Takes every four vertices as a quad, in order around it, and returns the section that holds them all.
  Mesh::Section SetQuads(std::span<const Vertex> corners);

  void Draw(Mesh::Section section) const;

  /// Changes whenever the contents do, and differs between any two buffers.
  uint64_t Version() const { return version_; }

 private:
  void Changed();

  uint64_t version_ = 0;
  unsigned array_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
};

}  // namespace nayvo
