#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace nayvo {

/// The finish travels with the vertices, so a whole prop of many colours is one draw.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  /// Lit surfaces read the alpha as openness (0 is fully occluded); unlit ones as opacity.
  Color color{1};
  Vec2 uv{0};
  /// How much of an overlay texture shows here.
  float decal = 1;
  /// Gloss, glow, how much shadow is received, rim light.
  Vec4 finish{0.04f, 0, 1, 0.1f};
};

struct SkinWeights {
  std::array<uint16_t, 4> joints{};
  /// They sum to 1.
  Vec4 weights{1, 0, 0, 0};
};

/// What a weight of 1 adds to each vertex. The normals may be left out.
struct BlendShape {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
};

class MeshBuffers;

/// Triangles. The front of (a, b, c) is where cross(b - a, c - a) points, so it looks clockwise.
/// A mesh is not changed once a renderer has it: make a new one instead.
struct Mesh {
  /// A run of indices with one material.
  struct Section {
    uint32_t first = 0;
    uint32_t count = 0;
  };

  /// A section again, with fewer triangles over the same vertices. It is drawn while `error` is too small to see.
  struct Coarse {
    size_t section = 0;
    /// How far it strays from the full surface, in the mesh's own units.
    float error = 0;
    std::vector<uint32_t> indices;
    /// Strays in ways that would be seen, say by moving a picture or leaving a blend shape behind, but will do for a
    /// shadow.
    bool shadowOnly = false;
  };

  std::vector<Vertex> vertices;

  std::vector<uint32_t> indices;
  /// With none, all indices are one section.
  std::vector<Section> sections;
  /// For each section, the finer ones come first.
  std::vector<Coarse> coarse;
  /// Empty, or one for each vertex.
  std::vector<SkinWeights> skin;
  std::vector<BlendShape> blendShapes;
  /// The renderer's copy on the graphics card.
  mutable std::shared_ptr<MeshBuffers> buffers;

  Bounds ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
  }
};

}  // namespace nayvo
