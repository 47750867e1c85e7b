/*
 * Reads a binary glTF file into a Model: a flat list of nodes with meshes, materials and skins,
 * and the animation clips. A Reader parses the file, walks the scene's tree, and only then adds
 * skins and clips, because both look nodes up by their number in the file. Meshes and textures are
 * cached by their index, so nodes that name the same one share it. The handedness is changed
 * throughout by mirroring x, in poses, bind matrices and keys alike.
 */
#include "engine/resources/model.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/resources/gltf_meshes.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

using namespace gltf;
using Property = AnimationClip::Property;

/// Keeps an image as the bytes of its file, which Texture decodes when it needs them.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
  // From here on the image field holds the encoded file and not pixels; TextureAt passes it on as
  // such.
  image->image.assign(bytes, bytes + size);
  return true;
}

tinygltf::Model Parse(const std::string& bytes) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(KeepEncoded, nullptr);
  // Without this the extras would not be kept as the JSON text that LoadExtras parses.
  loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model file;
  std::string error, warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!loader.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) throw Error("not a model: {}", error);
  return file;
}

// Applies engine settings stored as JSON in an object's extras; without extras the target stays as
// it is. It is called after the standard glTF fields have been set.
template <class T>
void LoadExtras(T& target, const std::string& extras) {
  if (!extras.empty()) target.Load(JsonDocument({.bytes = extras}).Root());
}

Transform PoseOf(const tinygltf::Node& node) {
  Transform pose;
  if (node.matrix.size() == 16) {
    const Mat4 m = Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
    // The columns of the matrix are its axes and, last, its position: z and y give the rotation,
    // and the lengths give the scale.
    pose = {m[3], LookRotation(m[2], m[1]), {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])}};
  }
  if (node.translation.size() == 3) pose.position = Mirrored(Vec3(glm::make_vec3(node.translation.data())));
  // Scale is not mirrored, since mirroring x before and after a scale cancels out.
  if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
  if (node.rotation.size() == 4) {
    const Vec4 q = MirroredRotation(glm::make_vec4(node.rotation.data()));
    // glTF stores a rotation as x, y, z, w, while this constructor takes w first.
    pose.rotation = Quat(q.w, q.x, q.y, q.z);
  }
  return pose;
}

// Good for a single Read, which moves the finished model out.
class Reader {
 public:
  explicit Reader(const ResourceFile& resource) : name_(resource.Name()), file_(Parse(resource.bytes)) {}

  Model Read() {
    // The default scene is -1 when the file names none, and the first scene is then used.
    const std::vector<int>& roots = file_.scenes.at(std::max(file_.defaultScene, 0)).nodes;
    // A model has one root. With several in the file, or none, an empty node at index 0 takes that
    // place and the file's roots become its children.
    if (roots.size() != 1) model_.nodes.emplace_back();
    for (const int root : roots) AddNode(root, roots.size() == 1 ? -1 : 0);
    // Waits until the whole tree is in, since a joint may come later in the tree than the mesh it
    // moves.
    for (const auto& [source, index] : indexOf_) AddSkin(file_.nodes[source].skin, model_.nodes[index]);
    for (const tinygltf::Animation& animation : file_.animations) AddClip(animation);
    return std::move(model_);
  }

 private:
  void AddNode(int source, int parent) {
    const tinygltf::Node& node = file_.nodes.at(source);
    const int index = static_cast<int>(model_.nodes.size());
    // This also stops a node that is its own descendant from recursing without end.
    if (!indexOf_.emplace(source, index).second) throw Error("node {} is in the tree twice", source);
    Model::Node& added = model_.nodes.emplace_back(Model::Node{node.name, parent, PoseOf(node)});
    if (node.extras.Has("active")) added.active = node.extras.Get("active").Get<bool>();
    if (node.mesh >= 0) {
      const tinygltf::Mesh& mesh = file_.meshes.at(node.mesh);
      if (!meshes_.contains(node.mesh)) meshes_[node.mesh] = ReadMesh(file_, mesh);
      added.mesh = meshes_[node.mesh];
      // One material for each primitive, in the order in which ReadMesh makes the sections.
      for (const tinygltf::Primitive& primitive : mesh.primitives)
        added.materials.push_back(MaterialAt(primitive.material));
    }
    // Must stay last: adding children can move the node list and leave the reference to this node
    // dangling.
    for (const int child : node.children) AddNode(child, index);
  }

  Material MaterialAt(int index) {
    if (index < 0) return {};
    const tinygltf::Material& source = file_.materials.at(index);
    Material material{.name = source.name, .twoSided = source.doubleSided};
    if (source.alphaMode == "BLEND") material.blend = Material::Blend::Alpha;
    const auto& surface = source.pbrMetallicRoughness;
    if (surface.baseColorFactor.size() == 4)
      material.SetColor("_Color", glm::make_vec4(surface.baseColorFactor.data()));
    if (surface.baseColorTexture.index >= 0) material.SetTexture("_MainTex", TextureAt(surface.baseColorTexture.index));
    LoadExtras(material, source.extras_json_string);
    return material;
  }

  std::shared_ptr<Texture> TextureAt(int index) {
    std::shared_ptr<Texture>& texture = textures_[index];
    if (texture) return texture;
    const tinygltf::Texture& source = file_.textures.at(index);
    const std::vector<unsigned char>& bytes = file_.images.at(source.source).image;
    texture = Texture::FromEncoded({bytes.begin(), bytes.end()}, name_);
    // With no sampler glTF repeats the texture. The horizontal mode decides for both directions,
    // and it is set here because the first bind fixes it.
    texture->repeats = source.sampler < 0 || file_.samplers.at(source.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
    return texture;
  }

  void AddSkin(int index, Model::Node& node) {
    if (index < 0 || !node.mesh) return;
    const tinygltf::Skin& skin = file_.skins.at(index);
    const std::vector<float> binds = ReadFloats(file_, skin.inverseBindMatrices, 16);
    // Sixteen floats for each joint; the loop below reads them by the joint's position.
    if (binds.size() != skin.joints.size() * 16) throw Error("a skin lacks bind matrices");
    for (size_t i = 0; i < skin.joints.size(); ++i) {
      // Vertices name joints by their position in this list, so its order must be kept. A joint
      // outside the scene's tree throws.
      node.joints.push_back(indexOf_.at(skin.joints[i]));
      node.inverseBinds.push_back(Mirrored(glm::make_mat4(&binds[i * 16])));
    }
    // The mesh was read without knowing its skin, so its joint numbers can only be checked here.
    // With 3 joints, 0 to 2 are accepted, and a vertex's four numbers are checked whatever their
    // weights.
    for (const SkinWeights& vertex : node.mesh->skin) {
      for (const uint16_t joint : vertex.joints) {
        if (joint >= node.joints.size()) throw Error("a vertex names a joint that is not there");
      }
    }
  }

  void AddClip(const tinygltf::Animation& animation) {
    AnimationClip& clip = *model_.clips.emplace_back(std::make_shared<AnimationClip>());
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      AddChannels(clip, channel, animation.samplers.at(channel.sampler));
    }
    LoadExtras(clip, animation.extras_json_string);
    clip.Validate();
  }

  /// One glTF channel holds the weights of all of a mesh's blend shapes; ours hold one each.
  void AddChannels(AnimationClip& clip, const tinygltf::AnimationChannel& source,
                   const tinygltf::AnimationSampler& keys) {
    // Throws if the animated node is not in the scene's tree.
    const int node = indexOf_.at(source.target_node);
    AnimationClip::Channel channel{.path = model_.PathOf(node),
                                   .stepped = keys.interpolation == "STEP",
                                   .times = ReadFloats(file_, keys.input, 1)};
    std::vector<Vec4> values = ReadVectors<Vec4>(file_, keys.output);
    if (source.target_path != "weights") {
      channel.property = source.target_path == "translation" ? Property::Position
                         : source.target_path == "rotation"  ? Property::Rotation
                                                             : Property::Scale;
      // Keys are mirrored just as PoseOf mirrors the resting pose, or the node would jump when the
      // clip starts. Scale needs no change.
      for (Vec4& value : values) {
        if (channel.property == Property::Position) value.x = -value.x;
        if (channel.property == Property::Rotation) value = MirroredRotation(value);
      }
      channel.values = std::move(values);
      clip.channels.push_back(std::move(channel));
    } else if (const auto& mesh = model_.nodes[node].mesh) {
      channel.property = Property::BlendShape;
      for (size_t shape = 0; shape < mesh->blendShapes.size(); ++shape) {
        AnimationClip::Channel& added = clip.channels.emplace_back(channel);
        added.name = mesh->blendShapes[shape].name;
        // The file lists the weights of all shapes for one key, then for the next. With 2 shapes
        // and 3 keys, the second shape takes values 1, 3 and 5.
        for (size_t i = shape; i < values.size(); i += mesh->blendShapes.size()) added.values.push_back(values[i]);
      }
    }
  }

  std::string name_;
  tinygltf::Model file_;
  Model model_;
  // From a node's number in the file to its index in the model. They differ, since the model's
  // nodes are in tree order, perhaps after an added root.
  std::map<int, int> indexOf_;
  std::map<int, std::shared_ptr<Mesh>> meshes_;
  std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace

std::shared_ptr<Model> Model::FromFile(const ResourceFile& file) {
  return std::make_shared<Model>(Reader(file).Read());
}

}  // namespace nayvo
