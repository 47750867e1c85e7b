#include "bake/kit/coarsen.h"

#include "bake/kit/picture_match.h"

#include <meshoptimizer.h>

#include <numeric>

namespace nayvo::bake {
namespace {

using Indices = std::vector<uint32_t>;

/// In metres.
constexpr std::array kErrors{0.001f, 0.002f, 0.004f, 0.008f, 0.012f, 0.018f, 0.025f, 0.035f};
/// With fewer there is little to save, and the outline soon shows corners.
constexpr uint32_t kFewTriangles = 500;
/// A form is kept only if it has at most this share of the triangles of the one before.
constexpr float kWorthwhile = 0.9f;

/// The simplifier sees only positions, so it is shown a relief in which a change of normal, colour or joint is a bump.
std::vector<Vec3> Relief(const Mesh& mesh, float error) {
  constexpr float kNormal = 1.5f;
  constexpr Vec4 kColor{2, 3.5f, 1, 2};
  std::vector<Vec3> relief;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& vertex = mesh.vertices[i];
    float height = kNormal + glm::dot(Vec4(1) - Vec4(vertex.color), kColor);
    for (int k = 0; k < 4 && !mesh.skin.empty(); ++k) {
      height += mesh.skin[i].weights[k] * static_cast<float>(mesh.skin[i].joints[k] % 3);
    }
    relief.push_back(vertex.position + vertex.normal * height * error);
  }
  return relief;
}

/// Two borders that meet, such as the edges of a garment's opening or of a lock of hair on the scalp, are simplified
/// apart and would part in a crack that shows what lies beneath, so there they are kept whole.
Indices Simplified(const Mesh& mesh, Indices indices, float error, bool keepBorders) {
  const std::vector<Vec3> relief = Relief(mesh, error);
  const float extent = meshopt_simplifyScale(&relief[0].x, relief.size(), sizeof(Vec3));
  const unsigned options = keepBorders ? meshopt_SimplifyLockBorder : 0;
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &relief[0].x, relief.size(),
                                  sizeof(Vec3), 0, error / extent, options, nullptr));
  return indices;
}

/// For each vertex, one that stands for all those connected with it.
Indices PiecesOf(const Mesh& mesh) {
  Indices piece(mesh.vertices.size());
  std::iota(piece.begin(), piece.end(), 0);
  const auto root = [&](uint32_t vertex) {
    while (piece[vertex] != vertex) vertex = piece[vertex] = piece[piece[vertex]];
    return vertex;
  };
  for (size_t i = 0; i < mesh.indices.size(); ++i) piece[root(mesh.indices[i])] = root(mesh.indices[i - i % 3]);
  for (uint32_t& each : piece) each = root(each);
  return piece;
}

std::vector<float> AreasOf(const Mesh& mesh, const Indices& indices, const Indices& pieces) {
  std::vector<float> areas(pieces.size());
  for (size_t i = 0; i < indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[indices[i + k]].position; };
    areas[pieces[indices[i]]] += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return areas;
}

/// A flag or a spoke is thinner than the error and would be simplified away, so it keeps its finer triangles.
Indices WithThinPieces(const Mesh& mesh, const Indices& coarse, const Indices& finer, float error) {
  constexpr float kLeastShare = 0.6f;
  constexpr float kSpeck = 6;
  const Indices pieces = PiecesOf(mesh);
  const std::vector<float> had = AreasOf(mesh, finer, pieces);
  const std::vector<float> has = AreasOf(mesh, coarse, pieces);
  Indices merged;
  for (const Indices* source : {&coarse, &finer}) {
    for (size_t i = 0; i < source->size(); i += 3) {
      const uint32_t piece = pieces[(*source)[i]];
      const bool lost = has[piece] < had[piece] * kLeastShare && had[piece] > kSpeck * error * error;
      if (lost == (source == &finer)) merged.insert(merged.end(), source->begin() + i, source->begin() + i + 3);
    }
  }
  return merged;
}

}  // namespace

std::vector<Mesh::Coarse> Coarsen(const Mesh& mesh, size_t section, const Material& material) {
  const auto [first, count] = mesh.sections[section];
  const bool opaque = material.blend == Material::Blend::Opaque;
  // A blend shape moves the surface away from where its coarse forms were fitted.
  const bool plain = opaque && mesh.blendShapes.empty();
  if (!plain && !(opaque && material.castsShadow)) return {};
  const auto picture = material.textures.find("_MainTex");
  if (count < 3 * kFewTriangles) return {};
  const Indices full(mesh.indices.begin() + first, mesh.indices.begin() + first + count);
  std::vector<Mesh::Coarse> forms;
  for (const float error : kErrors) {
    const Indices& finer = forms.empty() ? full : forms.back().indices;
    Indices indices = WithThinPieces(mesh, Simplified(mesh, full, error, !mesh.skin.empty()), finer, error);
    if (indices.empty() || indices.size() > finer.size() * kWorthwhile) continue;
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), mesh.vertices.size());
    // A still thing is drawn once into a picture of its own, so only a figure's picture is worth the trouble.
    const bool stretched = picture != material.textures.end() &&
                           (mesh.skin.empty() || !KeepsPicture(mesh, full, indices, error, picture->second->Pixels()));
    forms.push_back({section, error, std::move(indices), !plain || stretched});
  }
  return forms;
}

}  // namespace nayvo::bake
