#pragma once

#include "bake/animation/pose.h"
#include "bake/rig/figure.h"

/// Poses for the models of arms alone. They put the owner's eyes at the model's origin, looking along +z.
namespace nayvo::bake::first_person {

inline const Vec3 kEyes(0, 1.46f, .02f);

/// An arm whose wrist is at `place`, measured from the eyes.
inline Arm Hand(Vec3 place, Vec3 fingers, Vec3 palm, const Grip& grip) {
  return {kEyes + place, fingers, palm, {.7f, -1, 0}, grip, Anchor::Head};
}

/// Both arms out of sight.
inline Pose Lowered(const Figure& figure) {
  return Pose().Placed(-kEyes * figure.size).Arms(Hand({.19f, -.48f, .24f}, {0, 0, 1}, -kUp, grip::kRelaxed));
}

}  // namespace nayvo::bake::first_person
