/*
 * Turns a tree of props into the engine's flat `Model` and writes it, or a lone clip, as a .glb.
 * `ModelBuilder` first lists every prop as a node, then fills in the meshes, since a skin may
 * refer to any node of the tree by name. Within a mesh, shapes that can share a material are
 * merged into one section, and what differs between them is stored in the vertices. A clip is
 * saved with bare nodes along its channels' paths, because the encoder looks up the nodes that it
 * moves.
 */
#include "bake/kit/export.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <stdexcept>

#include "bake/kit/glb_writer.h"
#include "engine/core/text.h"

namespace nayvo::bake {
namespace {

// Gloss, rim, glow and receive are left out because `AddShape` writes them into each vertex, so
// shapes that differ only in those still share a section.
bool ShareMaterial(const Shape& a, const Shape& b) {
  const auto switches = [](const Finish& f) {
    return std::tuple(f.opacity, f.seeThrough, f.castsShadow, f.twoSided, f.slot);
  };
  return a.picture == b.picture && switches(a.finish) == switches(b.finish);
}

// Where several nodes have the name, the first in the list is taken.
int FindNode(const Model& model, const std::string& name) {
  const auto found = std::ranges::find(model.nodes, name, &Model::Node::name);
  if (found == model.nodes.end()) throw std::runtime_error("the skin needs a node " + name);
  return static_cast<int>(found - model.nodes.begin());
}

Mat4 WorldOf(const Model& model, int node) {
  return node < 0 ? Mat4(1) : WorldOf(model, model.nodes[node].parent) * model.nodes[node].local.Matrix();
}

// Good for one `Build`, which moves the model out. It keeps pointers to the props, so the tree
// must stay in place until then.
class ModelBuilder {
 public:
  Model Build(const Prop& root) {
    // All nodes must exist before the first mesh: `SkinOf` searches them by name, and `AddMesh`
    // holds a reference into the list that a new node could invalidate.
    AddNode(root, -1);
    for (size_t i = 0; i < props_.size(); ++i) {
      if (!props_[i]->shapes.empty()) AddMesh(i);
    }
    return std::move(model_);
  }

 private:
  // Parents land before their children, and `props_[i]` stays the source of `model_.nodes[i]`.
  void AddNode(const Prop& prop, int parent) {
    const int index = static_cast<int>(model_.nodes.size());
    model_.nodes.push_back({prop.name, parent, {prop.position, prop.rotation, prop.scale}, prop.active});
    props_.push_back(&prop);
    for (const Prop& child : prop.children) AddNode(child, index);
  }

  void AddMesh(int index) {
    const Prop& prop = *props_[index];
    Model::Node& node = model_.nodes[index];
    node.mesh = std::make_shared<Mesh>();
    for (const Morph& morph : prop.morphs) node.mesh->blendShapes.push_back({morph.name});

    std::vector<const Shape*> waiting;
    for (const Shape& shape : prop.shapes) {
      if (!shape.indices.empty()) waiting.push_back(&shape);
    }
    while (!waiting.empty()) {
      // This refers to the shape and not to its place in `waiting`, so it is still good after the
      // erase below. Shapes with materials A, B, A become two sections: both A, then B.
      const Shape& first = *waiting.front();
      const auto start = static_cast<uint32_t>(node.mesh->indices.size());
      for (const Shape* shape : waiting) {
        if (ShareMaterial(first, *shape)) AddShape(index, *shape);
      }
      std::erase_if(waiting, [&](const Shape* shape) { return ShareMaterial(first, *shape); });
      node.mesh->sections.push_back({start, static_cast<uint32_t>(node.mesh->indices.size()) - start});
      node.materials.push_back(MaterialOf(first));
    }
  }

  void AddShape(int index, const Shape& shape) {
    const Prop& prop = *props_[index];
    Mesh& mesh = *model_.nodes[index].mesh;
    const Finish& finish = shape.finish;
    // The indices must go in before the shape's own points, while the vertex count is still their
    // offset: after 24 vertices, corner 3 becomes 27.
    for (const unsigned corner : shape.indices) mesh.indices.push_back(corner + mesh.vertices.size());
    for (const Point& point : shape.points) {
      // One infinite or NaN component in either vector spoils the whole sum, so a single test
      // covers all six.
      if (!std::isfinite(glm::dot(point.position, point.normal))) {
        throw std::runtime_error(prop.name + " has a point that is not a number");
      }
      mesh.vertices.push_back({point.position, point.normal, Color(glm::clamp(point.colour, 0.f, 1.f), point.openness),
                               point.uv, 1, Vec4(finish.gloss, finish.glow, finish.receive, finish.rim)});
      // Decided by the prop and not by the point, so `skin` is either empty or as long as
      // `vertices`.
      if (!prop.bones.empty()) mesh.skin.push_back(SkinOf(index, point));
    }
    for (size_t i = 0; i < prop.morphs.size(); ++i) {
      // Blend shapes hold offsets from the resting shape. The two are compared point by point, so
      // a warp must keep the points' number and order.
      const Shape warped = shape.Copy().Warp(prop.morphs[i].warp);
      for (size_t k = 0; k < shape.points.size(); ++k) {
        mesh.blendShapes[i].positions.push_back(warped.points[k].position - shape.points[k].position);
        mesh.blendShapes[i].normals.push_back(warped.points[k].normal - shape.points[k].normal);
      }
    }
  }

  /// Bones join the node's skin as they are first used.
  SkinWeights SkinOf(int index, const Point& point) {
    Model::Node& node = model_.nodes[index];
    SkinWeights skin;
    for (int i = 0; i < 4; ++i) {
      const auto [bone, weight] = point.influences[i];
      if (weight <= 0) continue;
      const int joint = FindNode(model_, props_[index]->bones.at(bone));
      // For a bone not yet in the list this is the list's size, which is the place it gets when
      // added below. With joints {7, 9}, node 9 gives 1 and node 12 gives 2.
      skin.joints[i] = std::ranges::find(node.joints, joint) - node.joints.begin();
      skin.weights[i] = weight;
      if (skin.joints[i] < node.joints.size()) continue;
      node.joints.push_back(joint);
      // Takes a point from the mesh node's space to the world and on into the bone's space, at
      // rest. It must be added together with the joint, as the two lists run in step.
      node.inverseBinds.push_back(glm::inverse(WorldOf(model_, joint)) * WorldOf(model_, index));
    }
    return skin;
  }

  Material MaterialOf(const Shape& shape) {
    Material material;
    material.blend = shape.finish.seeThrough ? Material::Blend::Alpha : Material::Blend::Opaque;
    material.twoSided = shape.finish.twoSided;
    material.castsShadow = shape.finish.castsShadow;
    // White, because the shapes' own colours are in the vertices. Only the opacity comes from
    // here.
    material.SetColor("_Color", Color(1, 1, 1, shape.finish.opacity));
    if (!shape.picture) return material;
    // Shapes with the same picture get the same `Texture`, which lets the encoder store its image
    // once.
    std::shared_ptr<Texture>& texture = textures_[shape.picture->Cairo()];
    if (!texture) texture = std::make_shared<Texture>(shape.picture->Pixels());
    material.SetTexture("_MainTex", texture);
    return material;
  }

  Model model_;
  std::vector<const Prop*> props_;
  std::map<const void*, std::shared_ptr<Texture>> textures_;
};

/// Makes the nodes along a path that the model lacks.
void AddPath(Model& model, const std::string& path) {
  // An empty path means the root, which is node 0.
  if (path.empty()) return;
  int parent = 0;
  for (const std::string& name : Split(path, "/")) {
    const auto found = std::ranges::find_if(model.nodes, [&](auto& n) { return n.parent == parent && n.name == name; });
    // When nothing is found this equals the node count, which is the index of the node about to be
    // added. Paths "a/b" and "a/c" thus share one "a".
    const int index = static_cast<int>(found - model.nodes.begin());
    if (found == model.nodes.end()) model.nodes.push_back({name, parent});
    parent = index;
  }
}

}  // namespace

Model ToModel(const Prop& prop) { return ModelBuilder().Build(prop); }

void SaveModel(Output& out, const std::string& path, const Prop& prop) {
  out.Write(path + ".glb", EncodeGlb(ToModel(prop)));
}

void SaveClip(Output& out, const std::string& path, const AnimationClip& clip) {
  Model model{.nodes = {{"Root"}}, .clips = {std::make_shared<AnimationClip>(clip)}};
  // Channels that end up in the extras get their nodes too.
  for (const AnimationClip::Channel& channel : clip.channels) AddPath(model, channel.path);
  out.Write(path + ".glb", EncodeGlb(model));
}

}  // namespace nayvo::bake
