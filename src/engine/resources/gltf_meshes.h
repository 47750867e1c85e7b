#pragma once

#include "engine/render/mesh.h"
#include "engine/resources/gltf_accessors.h"

namespace nayvo::gltf {

/// Joins a mesh's primitives into one mesh with a section each.
std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source);

}  // namespace nayvo::gltf
