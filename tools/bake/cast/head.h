#pragma once

#include "bake/kit/prop.h"
#include "bake/kit/sculpt.h"
#include "bake/rig/figure.h"

/// Everything here is in head space: the centre of the head at the origin, upright and facing +z.
namespace nayvo::bake {

Field HeadField(Person person);

/// The bare head, with the skin's picture laid on from the front.
Shape HeadShape(const Figure& figure);

/// The node "Face": every frame of the eyes and the mouth, the brows, the blush, and the point "Mouth".
Prop FaceNode(const Figure& figure);

/// The place on the face at (x, y), `lift` above the skin.
Vec3 OnFace(Person person, Vec2 place, float lift);

}  // namespace nayvo::bake
