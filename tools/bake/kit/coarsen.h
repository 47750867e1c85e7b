#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace nayvo::bake {

/// Simpler forms of a section, finest first. A software rasteriser pays for a whole block of pixels for each triangle,
/// however small, so these are what makes a distant room cheap. See-through surfaces get none. Those of pictures,
/// of meshes with blend shapes and most of the finer ones of skinned meshes are only for shadows.
std::vector<Mesh::Coarse> Coarsen(const Mesh& mesh, size_t section, const Material& material);

}  // namespace nayvo::bake
