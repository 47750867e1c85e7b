#pragma once

#include <string>

#include "engine/resources/model.h"

namespace nayvo::bake {

/// The bytes of a binary glTF file, laid out as docs/architecture.md describes.
std::string EncodeGlb(const Model& model);

}  // namespace nayvo::bake
