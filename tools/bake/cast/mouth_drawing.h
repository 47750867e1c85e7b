#pragma once

#include "bake/kit/picture.h"
#include "bake/rig/face.h"
#include "bake/rig/figure.h"

namespace nayvo::bake {

/// Paints a mouth, in millimetres with y up, around the line where the lips meet.
void PaintMouth(Picture& picture, Person person, Mouth mouth);

}  // namespace nayvo::bake
