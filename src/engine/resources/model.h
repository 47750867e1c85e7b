#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace nayvo {

/// A tree of named nodes with meshes and clips: the contents of one binary glTF file, in the game's space.
/// docs/architecture.md says how the two map to each other.
struct Model {
  static constexpr std::array kExtensions{".glb"};
  static std::shared_ptr<Model> FromFile(const ResourceFile& file);

  struct Node {
    std::string name;
    int parent = -1;
    Transform local;
    bool active = true;
    std::shared_ptr<Mesh> mesh;
    /// One for each section of the mesh.
    std::vector<Material> materials;
    /// The nodes that a skinned mesh's joint numbers stand for, and what takes the mesh into each one's space.
    std::vector<int> joints;
    std::vector<Mat4> inverseBinds;
  };

  /// The root is first, and every node comes after its parent.
  std::vector<Node> nodes;
  std::vector<std::shared_ptr<AnimationClip>> clips;

  /// A node's path below the root, which is "".
  std::string PathOf(int node) const {
    if (node == 0) return "";
    return nodes[node].parent == 0 ? nodes[node].name : PathOf(nodes[node].parent) + "/" + nodes[node].name;
  }
};

}  // namespace nayvo
