#pragma once

#include "bake/kit/picture.h"
#include "bake/rig/face.h"
#include "bake/rig/figure.h"

namespace nayvo::bake {

/// A rectangle of the face as seen from the front, in millimetres from the centre of the head, with y up.
struct FaceArea {
  /// A picture of the area, which `draw` paints in those millimetres.
  Picture Draw(float pixelsPerMillimetre, const std::function<void(Picture&)>& draw) const;

  Vec2 centre, size;
};

inline const FaceArea kEyesArea{{0, -16}, {228, 88}};
inline const FaceArea kCheeksArea{{0, -60}, {228, 56}};
inline const FaceArea kSkinArea{{0, -10}, {400, 400}};
FaceArea MouthArea(Person person);

enum class Complexion { Normal, Hot, Queasy, Shy };

Picture DrawEyes(Person person, Eyes eyes);
Picture DrawMouth(Person person, Mouth mouth);
Picture DrawBlush();
/// The whole head's skin, without eyes, brows or mouth.
Picture DrawSkin(const Figure& figure, Complexion complexion);

}  // namespace nayvo::bake
