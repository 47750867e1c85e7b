#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace nayvo::bake {

/// Simpler forms of a section, finest first. A software rasteriser pays for a whole block of pixels for each triangle,
/// however small, so these are what makes a distant room or figure cheap. See-through surfaces get none. Those of
/// meshes with blend shapes, and those that would move a picture, are only for shadows: all of a still thing's, which
/// is drawn once into a picture of its own, and those of a figure's that shift a colour.
std::vector<Mesh::Coarse> Coarsen(const Mesh& mesh, size_t section, const Material& material);

}  // namespace nayvo::bake
