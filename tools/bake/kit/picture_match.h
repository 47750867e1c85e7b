#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace nayvo::bake {

/// Whether a coarse form of a mesh's triangles `full` that strays by `error` shows `picture` as they do. Each vertex
/// is compared with the nearest triangles of the form, on a seam with those on either side, and passes where the
/// picture moves by less than a pixel or keeps its colour. Takes time in the product of their counts.
bool KeepsPicture(const Mesh& mesh, const std::vector<uint32_t>& full, const std::vector<uint32_t>& coarse, float error,
                  const Bitmap& picture);

}  // namespace nayvo::bake
