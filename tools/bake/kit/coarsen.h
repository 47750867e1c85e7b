#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace nayvo::bake {

/// Simpler forms of a section, finest first. A software rasteriser pays for a whole block of pixels for each triangle,
/// however small, so these are what makes a distant room or figure cheap. See-through surfaces get none. Those of
/// pictures and of meshes with blend shapes are only for shadows.
std::vector<Mesh::Coarse> Coarsen(const Mesh& mesh, size_t section, const Material& material);

}  // namespace nayvo::bake
