#pragma once

#include <string>

#include "bake/frame/output.h"
#include "bake/kit/prop.h"
#include "engine/resources/model.h"

namespace nayvo::bake {

/// The prop as the engine holds it.
Model ToModel(const Prop& prop);

/// Writes "<path>.glb". The game can instantiate it by `path`, and a template can start from it with "model".
void SaveModel(Output& out, const std::string& path, const Prop& prop);

/// Writes "<path>.glb", holding only the clip.
void SaveClip(Output& out, const std::string& path, const AnimationClip& clip);

}  // namespace nayvo::bake
