#pragma once

#include "engine/time/tween.h"
#include "engine/ui/image.h"

/// The steps of a transition, played on an image that has the mask material. Each takes 0.7 s.
namespace nayvo::Iris {

/// Shrinks the clear circle from the whole screen onto a screen point, while the cover fades in.
Tween Close(Image& mask, Vec2 point);
/// Widens the clear circle from a screen point to the whole screen.
Tween Open(Image& mask, Vec2 point);
/// Changes only the cover's opacity.
Tween Fade(Image& mask, float from, float to);

}  // namespace nayvo::Iris
