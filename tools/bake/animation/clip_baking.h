#pragma once

#include "bake/animation/motion.h"
#include "bake/rig/figure.h"
#include "engine/animation/animation_clip.h"

namespace nayvo::bake {

/// The motion as keys for the figure's bones and face. It plays on the body and on every outfit part alike.
AnimationClip BakeClip(const Figure& figure, const Motion& motion, const std::string& name);

}  // namespace nayvo::bake
