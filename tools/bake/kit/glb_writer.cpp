/*
 * Encodes a `Model` as a binary glTF held in a string. Nodes are added in order, each bringing its
 * mesh, skin, materials and textures, and the clips follow. Everything binary goes through one
 * `GlbBuffer`, and the document's lists refer to each other by index. The engine's x axis is
 * mirrored on the way, which touches positions, normals, rotations, bind matrices and the winding
 * of triangles alike: changing only one of these would break the model.
 */
#include "bake/kit/glb_writer.h"

#include <functional>
#include <sstream>

#include "bake/kit/coarsen.h"
#include "bake/kit/glb_animation.h"

namespace nayvo::bake {
namespace {

using tinygltf::Value;

template <class Item, class Pick>
auto Collect(const std::vector<Item>& items, Pick pick) {
  // `pick` may be a function or a pointer to a field. The latter yields a reference, which a
  // vector cannot hold, hence the decay.
  std::vector<std::decay_t<std::invoke_result_t<Pick, const Item&>>> picked;
  for (const Item& item : items) picked.push_back(std::invoke(pick, item));
  return picked;
}

template <class List, class Item>
int Append(List& list, Item item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

// Meant for a single model, as the document and the texture list are not cleared.
class GlbWriter {
 public:
  std::string Encode(const Model& model) {
    // Keeping the order makes a node's index the same here as in the model, and the parents,
    // joints and clips rely on that.
    for (const Model::Node& node : model.nodes) AddNode(node);
    for (const auto& clip : model.clips) document_.animations.push_back(GlbAnimation(model, *clip, buffer_));
    document_.asset.version = "2.0";
    document_.defaultScene = 0;
    // The scene names only the first node, so the others must descend from it to be part of it.
    document_.scenes.emplace_back().nodes = {0};
    // `GlbBuffer` makes its buffer at the start, and glTF does not allow an empty one.
    if (document_.bufferViews.empty()) document_.buffers.clear();

    std::ostringstream bytes;
    tinygltf::TinyGLTF writer;
    // The images are already in the buffer as PNG, so tinygltf need not write any.
    writer.SetImageWriter(nullptr, nullptr);
    if (!writer.WriteGltfSceneToStream(&document_, bytes, false, true)) throw Error("the model cannot be encoded");
    return std::move(bytes).str();
  }

 private:
  void AddNode(const Model::Node& source) {
    const auto& [position, rotation, scale] = source.local;
    const Vec4 turn = MirrorRotation({rotation.x, rotation.y, rotation.z, rotation.w});
    tinygltf::Node node;
    node.name = source.name;
    node.translation = {-position.x, position.y, position.z};
    node.rotation = {turn.x, turn.y, turn.z, turn.w};
    node.scale = {scale.x, scale.y, scale.z};
    if (!source.active) node.extras = Value(Value::Object{{"active", Value(false)}});
    if (source.mesh) node.mesh = AddMesh(source);
    if (!source.joints.empty()) node.skin = AddSkin(source);
    const int index = Append(document_.nodes, node);
    // The parent must already be in the document, so a model has to list parents before their
    // children.
    if (source.parent >= 0) document_.nodes[source.parent].children.push_back(index);
  }

  int AddSkin(const Model::Node& source) {
    const Mat4 mirror = Transform{.scale = {-1, 1, 1}}.Matrix();
    tinygltf::Skin skin;
    skin.joints = source.joints;
    // Mirroring before and after restates the matrix in the mirrored space: a bind that moves x by
    // 2 then moves it by -2.
    skin.inverseBindMatrices = buffer_.Add(
        Collect(source.inverseBinds, [&](const Mat4& bind) { return mirror * bind * mirror; }), TINYGLTF_TYPE_MAT4);
    return Append(document_.skins, skin);
  }

  /// All sections share one set of vertices.
  tinygltf::Primitive AddVertices(const Mesh& mesh) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    auto& attributes = primitive.attributes;
    const auto mirrored = [&](Vec3 Vertex::* field) { return Collect(Collect(mesh.vertices, field), MirrorPoint); };
    attributes["POSITION"] = buffer_.AddPositions(mirrored(&Vertex::position));
    attributes["NORMAL"] = buffer_.Add(mirrored(&Vertex::normal), TINYGLTF_TYPE_VEC3);
    attributes["COLOR_0"] = buffer_.Add(Collect(mesh.vertices, &Vertex::color), TINYGLTF_TYPE_VEC4);
    attributes["TEXCOORD_0"] = buffer_.Add(Collect(mesh.vertices, &Vertex::uv), TINYGLTF_TYPE_VEC2);
    // glTF leaves names with a leading underscore to the application.
    attributes["_FINISH"] = buffer_.Add(Collect(mesh.vertices, &Vertex::finish), TINYGLTF_TYPE_VEC4);
    if (!mesh.skin.empty()) {
      // `Add` copies the items' bytes as they lie, so the component type named here must match how
      // `SkinWeights` stores its joints.
      attributes["JOINTS_0"] = buffer_.Add(Collect(mesh.skin, &SkinWeights::joints), TINYGLTF_TYPE_VEC4,
                                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
      attributes["WEIGHTS_0"] = buffer_.Add(Collect(mesh.skin, &SkinWeights::weights), TINYGLTF_TYPE_VEC4);
    }
    for (const BlendShape& shape : mesh.blendShapes) {
      // Offsets are mirrored just like points, since flipping x has no constant part. The targets
      // keep the order of `blendShapes`, which the names in `AddMesh` follow.
      primitive.targets.push_back({{"POSITION", buffer_.AddPositions(Collect(shape.positions, MirrorPoint))},
                                   {"NORMAL", buffer_.Add(Collect(shape.normals, MirrorPoint), TINYGLTF_TYPE_VEC3)}});
    }
    return primitive;
  }

  int AddTriangles(std::vector<uint32_t> indices) {
    // Mirroring turns triangles inside out, and swapping two corners turns them back: 0, 1, 2
    // becomes 0, 2, 1. The list is a copy, so the mesh is untouched. Its length must be a multiple
    // of 3.
    for (size_t k = 0; k < indices.size(); k += 3) std::swap(indices[k + 1], indices[k + 2]);
    return buffer_.Add(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
  }

  int AddMesh(const Model::Node& source) {
    const Mesh& mesh = *source.mesh;
    tinygltf::Mesh result;
    result.name = source.name;
    // Made once and then reused for each section, so every primitive refers to the same vertex
    // accessors.
    tinygltf::Primitive primitive = AddVertices(mesh);
    for (size_t i = 0; i < mesh.sections.size(); ++i) {
      // A section is a run of indices: first 36 and count 12 mean indices 36 to 47. Its material
      // has the same position in `materials`.
      const auto first = mesh.indices.begin() + mesh.sections[i].first;
      primitive.indices = AddTriangles({first, first + mesh.sections[i].count});
      Value::Array forms;
      for (const Mesh::Coarse& coarse : Coarsen(mesh, i, source.materials[i])) {
        // The coarser forms are stored as further index lists over the same vertices.
        Value::Object form{{"indices", Value(AddTriangles(coarse.indices))}, {"error", Value(coarse.error)}};
        if (coarse.shadowOnly) form["shadowOnly"] = Value(true);
        forms.emplace_back(std::move(form));
      }
      // Set even when there are no forms, or the reused primitive would keep those of the section
      // before.
      primitive.extras = forms.empty() ? Value() : Value(Value::Object{{"coarse", Value(forms)}});

      primitive.material = AddMaterial(source.materials[i]);
      result.primitives.push_back(primitive);
    }
    if (!mesh.blendShapes.empty()) {
      // glTF gives blend shapes no names of their own, so they go into the extras under the
      // customary key.
      const auto names = Collect(mesh.blendShapes, [](const BlendShape& shape) { return Value(shape.name); });
      result.extras = Value(Value::Object{{"targetNames", Value(names)}});
    }
    return Append(document_.meshes, result);
  }

  int AddMaterial(const Material& source) {
    const Color color = source.GetColor("_Color");
    tinygltf::Material material;
    material.name = source.name;
    material.doubleSided = source.twoSided;
    material.alphaMode = source.blend == Material::Blend::Opaque ? "OPAQUE" : "BLEND";
    // glTF takes a missing factor as fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
    if (const auto texture = source.GetTexture("_MainTex")) {
      material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(*texture);
    }
    if (!source.castsShadow) material.extras = Value(Value::Object{{"castsShadow", Value(false)}});
    return Append(document_.materials, material);
  }

  int AddTexture(const Texture& source) {
    // Known by address, so materials that share a `Texture` object share one image, while equal
    // pictures in separate objects are stored twice.
    if (textures_.contains(&source)) return textures_[&source];
    tinygltf::Image image;
    image.mimeType = "image/png";
    image.bufferView = buffer_.AddBytes(source.Pixels().EncodePng());
    tinygltf::Texture texture;
    texture.source = Append(document_.images, image);
    return textures_[&source] = Append(document_.textures, texture);
  }

  // Must stay above `buffer_`, whose constructor already changes the document.
  tinygltf::Model document_;
  GlbBuffer buffer_{document_};
  std::map<const Texture*, int> textures_;
};

}  // namespace

std::string EncodeGlb(const Model& model) { return GlbWriter().Encode(model); }

}  // namespace nayvo::bake
