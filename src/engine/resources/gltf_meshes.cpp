/*
 * Builds one mesh out of a glTF mesh's primitives, mirroring x on the way. For each primitive,
 * AddVertices appends vertices, skin and blend shapes unless the previous primitive's can be
 * shared, and AddSection then appends its triangles. Both work from firstVertex, where the
 * primitive's vertices start in the joined mesh, and AddSection relies on those vertices being the
 * last ones added. Broken input throws, and the unfinished mesh is dropped.
 */
#include "engine/resources/gltf_meshes.h"

#include <numeric>

#include "engine/core/error.h"

namespace nayvo::gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Hands `take` each element of an attribute, if it is there, with its vertex's number in the whole mesh.
template <class Take>
void ForEach(const tinygltf::Model& file, const Attributes& attributes, const char* name, size_t first, size_t end,
             Take take) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return;
  // Padded with 1, so that a colour stored without alpha comes out opaque. An attribute that is
  // absent leaves the vertices at their defaults.
  const std::vector<Vec4> values = ReadVectors<Vec4>(file, found->second, 1);
  if (values.size() != end - first) throw Error("{} does not have one value for each vertex", name);
  for (size_t i = 0; i < values.size(); ++i) take(first + i, values[i]);
}

void AddVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh) {
  std::vector<Vertex>& vertices = mesh.vertices;
  const size_t first = vertices.size();
  // Positions come first because they create the vertices that the other attributes fill in, and
  // their number is what those are checked against. A primitive without positions throws.
  for (const Vec3 position : ReadVectors<Vec3>(file, primitive.attributes.at("POSITION"))) {
    vertices.push_back({Mirrored(position)});
  }
  const size_t end = vertices.size();
  const auto each = [&](const char* name, auto take) { ForEach(file, primitive.attributes, name, first, end, take); };
  each("NORMAL", [&](size_t i, Vec4 value) { vertices[i].normal = Mirrored(Vec3(value)); });
  each("COLOR_0", [&](size_t i, Vec4 value) { vertices[i].color = value; });
  each("TEXCOORD_0", [&](size_t i, Vec4 value) { vertices[i].uv = value; });
  each("_DECAL", [&](size_t i, Vec4 value) { vertices[i].decal = value.x; });
  each("_FINISH", [&](size_t i, Vec4 value) { vertices[i].finish = value; });

  // Once one primitive has joints, the skin covers every vertex so far, including those of
  // primitives without joints. Otherwise it stays empty.
  if (primitive.attributes.contains("JOINTS_0") || !mesh.skin.empty()) mesh.skin.resize(end);
  // Clamped before the cast, as a float outside the range of uint16_t has no defined result; fmax
  // also turns NaN into 0. Whether the joint exists is checked later, against the skin.
  each("JOINTS_0", [&](size_t i, Vec4 value) {
    for (int k = 0; k < 4; ++k)
      mesh.skin[i].joints[k] = static_cast<uint16_t>(std::fmin(std::fmax(value[k], 0), 65535));
  });
  each("WEIGHTS_0", [&](size_t i, Vec4 value) { mesh.skin.at(i).weights = value; });

  if (mesh.blendShapes.size() < primitive.targets.size()) mesh.blendShapes.resize(primitive.targets.size());
  for (size_t s = 0; s < primitive.targets.size(); ++s) {
    for (const auto& [name, shifts] :
         {std::pair{"POSITION", &mesh.blendShapes[s].positions}, std::pair{"NORMAL", &mesh.blendShapes[s].normals}}) {
      // Vertices of earlier primitives that lack this target get a shift of zero, which keeps the
      // list's indices in step with the vertices.
      if (primitive.targets[s].contains(name)) shifts->resize(end, Vec3(0));
      ForEach(file, primitive.targets[s], name, first, end,
              [&](size_t i, Vec4 value) { (*shifts)[i] = Mirrored(Vec3(value)); });
    }
  }
}

/// Without an accessor, the vertices from `firstVertex` on are the corners.
std::vector<uint32_t> ReadTriangles(const tinygltf::Model& file, int accessor, size_t firstVertex, const Mesh& mesh) {
  const size_t count = mesh.vertices.size() - firstVertex;
  std::vector<float> corners(count);
  std::iota(corners.begin(), corners.end(), 0.f);
  if (accessor >= 0) corners = ReadFloats(file, accessor, 1);
  std::vector<uint32_t> indices;
  // Corners left over at the end are ignored: 7 of them make two triangles.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    // Mirroring x turns a triangle's winding round, and swapping its last two corners turns it
    // back. With firstVertex at 100, corners 0, 1, 2 become 100, 102, 101.
    for (const float corner : {corners[i], corners[i + 2], corners[i + 1]}) {
      // Written as a negation so that NaN is refused as well.
      if (!(corner >= 0 && corner < count)) throw Error("a triangle names a vertex that is not there");
      indices.push_back(firstVertex + static_cast<uint32_t>(corner));
    }
  }
  return indices;
}

void AddSection(const tinygltf::Model& file, const tinygltf::Primitive& primitive, size_t firstVertex, Mesh& mesh) {
  if (primitive.extras.Has("coarse")) {
    const tinygltf::Value& forms = primitive.extras.Get("coarse");
    for (size_t i = 0; i < forms.ArrayLen(); ++i) {
      const tinygltf::Value& form = forms.Get(static_cast<int>(i));
      if (!form.Has("indices") || !form.Get("indices").IsInt() || !form.Has("error"))
        throw Error("a coarse form needs its indices and its error");
      // The section itself is added further down, so the present number of sections is the index
      // it will have. A coarse form has triangles of its own but uses the primitive's vertices.
      mesh.coarse.push_back(
          {mesh.sections.size(), static_cast<float>(form.Get("error").GetNumberAsDouble()),
           ReadTriangles(file, form.Get("indices").GetNumberAsInt(), firstVertex, mesh),
           form.Has("shadowOnly") && form.Get("shadowOnly").IsBool() && form.Get("shadowOnly").Get<bool>()});
    }
  }
  const std::vector<uint32_t> indices = ReadTriangles(file, primitive.indices, firstVertex, mesh);
  // Start and count within the mesh's indices, taken before they are appended: 12 new ones after
  // 36 give {36, 12}.
  mesh.sections.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size())});
  mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
}

}  // namespace

std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
  auto mesh = std::make_shared<Mesh>();
  const tinygltf::Primitive* last = nullptr;
  size_t firstVertex = 0;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("only triangles can be read");
    // Primitives in a row with the same attributes differ only in their triangles, so the vertices
    // are read once. Only the previous primitive is compared.
    if (!last || last->attributes != primitive.attributes) {
      firstVertex = mesh->vertices.size();
      AddVertices(file, primitive, *mesh);
    }
    AddSection(file, primitive, firstVertex, *mesh);
    last = &primitive;
  }
  if (source.extras.Has("targetNames")) {
    const tinygltf::Value& names = source.extras.Get("targetNames");
    // Names beyond the last shape are ignored, and shapes beyond the last name stay unnamed.
    // Animation channels refer to shapes by these names.
    for (size_t i = 0; i < std::min(names.ArrayLen(), mesh->blendShapes.size()); ++i) {
      mesh->blendShapes[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
    }
  }
  return mesh;
}

}  // namespace nayvo::gltf
