/*
 * Keeps vertices and indices in GL buffers tied together by one vertex array, and draws runs of
 * the indices. Each upload replaces the whole contents and takes a new version number, by which a
 * kept picture can tell that it is out of date.
 */
#include "engine/render/mesh_buffers.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <cstddef>

namespace nayvo {
namespace {

// Records the layout in the bound vertex array, for the buffer bound to GL_ARRAY_BUFFER at that
// moment, so both must be bound first.
void Describe(GLuint location, int floats, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

void MeshBuffers::Changed() {
  // One counter serves all buffers, so a number used by one is not given to another.
  static std::atomic<uint64_t> versions = 0;
  version_ = ++versions;
}

MeshBuffers::MeshBuffers() {
  Changed();
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  // Location 3 reads three floats from uv on, so decal must follow it directly.
  static_assert(offsetof(Vertex, decal) == offsetof(Vertex, uv) + sizeof(Vec2));
  Describe(0, 3, offsetof(Vertex, position));
  Describe(1, 3, offsetof(Vertex, normal));
  Describe(2, 4, offsetof(Vertex, color));
  Describe(3, 3, offsetof(Vertex, uv));
  Describe(4, 4, offsetof(Vertex, finish));
}

MeshBuffers::~MeshBuffers() {
  glDeleteVertexArrays(1, &array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

const MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
  if (!mesh.buffers) {
    mesh.buffers = std::make_shared<MeshBuffers>();
    mesh.buffers->SetVertices(mesh.vertices);
    mesh.buffers->SetIndices(mesh);
  }
  return *mesh.buffers;
}

void MeshBuffers::SetVertices(std::span<const Vertex> vertices) {
  Changed();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
}

void MeshBuffers::SetIndices(std::span<const uint32_t> indices) {
  Changed();
  // The index buffer's binding belongs to the vertex array. Without this line the upload would go
  // to whichever array was bound last.
  glBindVertexArray(array_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void MeshBuffers::SetIndices(const Mesh& mesh) {
  std::vector<uint32_t> all = mesh.indices;
  // With 300 indices in the mesh and 60 in the first coarse section, that one starts at 300 and
  // the next at 360.
  for (const Mesh::Coarse& coarse : mesh.coarse) all.insert(all.end(), coarse.indices.begin(), coarse.indices.end());
  SetIndices(all);
}

Mesh::Section MeshBuffers::SetQuads(std::span<const Vertex> corners) {
  std::vector<uint32_t> indices;
  // Eight corners give 0 1 2, 0 2 3, 4 5 6, 4 6 7 and a count of 12; leftover corners make no
  // triangle.
  for (uint32_t i = 0; i + 3 < corners.size(); i += 4)
    indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  SetVertices(corners);
  SetIndices(indices);
  return {0, static_cast<uint32_t>(indices.size())};
}

void MeshBuffers::Draw(Mesh::Section section) const {
  glBindVertexArray(array_);
  // GL wants the start in bytes: index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, section.count, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(section.first * sizeof(uint32_t)));
}

}  // namespace nayvo
