#pragma once

#include "bake/kit/glb_buffer.h"
#include "engine/resources/model.h"

namespace nayvo::bake {

/// A clip of `model` as a glTF animation. What glTF cannot animate goes into the extras.
tinygltf::Animation GlbAnimation(const Model& model, const AnimationClip& clip, GlbBuffer& buffer);

}  // namespace nayvo::bake
