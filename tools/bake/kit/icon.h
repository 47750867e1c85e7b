#pragma once

#include "bake/kit/prop.h"
#include "bake/kit/studio.h"

namespace nayvo::bake {

/// Makes the prop in the scene, as the game would after loading it. The caller destroys it.
Object& Stage(const Output& out, const Prop& prop);

/// Writes "<path>.png": the prop as the game draws it, on a clear ground.
void SaveIcon(Output& out, const std::string& path, const Prop& prop, const Shot& shot = {});

/// The outline of a picture, filled with one colour.
Bitmap Silhouette(Bitmap picture, Tint tint);

}  // namespace nayvo::bake
