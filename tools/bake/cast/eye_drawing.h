#pragma once

#include "bake/kit/picture.h"
#include "bake/rig/face.h"
#include "bake/rig/figure.h"

namespace nayvo::bake {

/// Paints both eyes, in millimetres from the centre of the head with y up and the figure's right at +x.
void PaintEyes(Picture& picture, Person person, Eyes eyes);

}  // namespace nayvo::bake
