/*
 * Supplies ready-made arms and two stances as starting points for whole poses. The arms are
 * written for the right side and serve either one, since their x counts outwards. The stances
 * chain the pose builders over a default Pose, so whatever they do not set keeps its default and a
 * caller can go on changing the result.
 */
#pragma once

#include "bake/animation/pose.h"

/// The stock of arms and stances that clips are put together from.
namespace nayvo::bake {

namespace arm {
inline const Arm kHanging{};
// Anchored to the hips, so that the hand keeps its hold when the chest leans or turns away from
// them.
inline const Arm kOnHip{{.172f, 1, -.012f}, {-.4f, -.55f, .72f}, {-1, 0, -.4f},
                        {1, 0, -.35f},      grip::kRelaxed,      Anchor::Hips};
inline const Arm kClasped{{.085f, .98f, .145f}, {-.75f, -.5f, .25f}, {0, .2f, -1}, {1, -.2f, -.6f}};
inline const Arm kBehindBack{{.07f, .94f, -.155f}, {-.7f, -.6f, -.2f}, {0, 0, -1}, {1, 0, -.5f}};
inline const Arm kOnTummy{{.1f, 1.05f, .118f}, {-1, -.15f, .15f}, {0, 0, -1}, {1, -.4f, -.3f}, grip::kFlat};
inline const Arm kOnHeart{{.075f, 1.13f, .14f}, {-.8f, .6f, 0}, {0, 0, -1}, {1, -.9f, 0}, grip::kFlat};
// An x below zero puts the wrist past the middle of the body, on the other arm's side.
inline const Arm kFolded{{-.03f, 1.1f, .15f}, {-1, .15f, -.3f}, {0, 0, -1}, {1, -.7f, .5f}, grip::kCupped};
inline const Arm kWaving{{.29f, 1.29f, .14f}, {.2f, 1, 0}, {0, 0, 1}, {.35f, -1, -.1f}, grip::kOpen};
inline const Arm kPalmUp{{.25f, 1.09f, .2f}, {.65f, .15f, .75f}, {-.1f, 1, 0}, {.2f, -1, -.5f}, grip::kOpen};
inline const Arm kStop{{.17f, 1.2f, .25f}, {.1f, 1, .15f}, {0, 0, 1}, {.5f, -1, 0}, grip::kOpen};
inline const Arm kPointing{{.13f, 1.19f, .37f}, {-.1f, .1f, 1}, {-.5f, -1, 0}, {.7f, -1, 0}, grip::kPointing};
inline const Arm kThumbUp{{.2f, 1.17f, .23f}, {-.45f, .15f, 1}, {-1, 0, -.45f}, {.5f, -1, -.2f}, grip::kThumbUp};
inline const Arm kVictory{{.195f, 1.32f, .17f}, {.05f, 1, 0}, {0, 0, 1}, {.45f, -1, 0}, grip::kVictory};
inline const Arm kFistReady{{.14f, 1.19f, .19f}, {-.1f, 1, .3f}, {-.7f, 0, -.7f}, {.4f, -1, -.1f}, grip::kFist};
// With zero fingers the hand simply carries on from the forearm.
inline const Arm kFistRaised{{.33f, 1.6f, .1f}, {0, 0, 0}, {-.5f, 0, 1}, {1, -.5f, 0}, grip::kFist};
inline const Arm kFistDown{{.235f, .84f, -.03f}, {.6f, -1, 0}, {-.3f, -.4f, -1}, {.3f, 0, -1}, grip::kFist};
// On both arms this leaves .048 between the wrists, twice the x of .024.
inline const Arm kTogether{{.024f, 1.16f, .19f}, {-.06f, 1, .4f}, {-1, 0, 0}, {.8f, -1, 0}, grip::kFlat};
// Arms at the face are anchored to the head, so that they follow its nods and turns.
inline const Arm kOverEye{{.088f, 1.405f, .172f}, {-.2f, 1, 0}, {-.25f, 0, -1},
                          {.8f, -1, .3f},         grip::kFlat,  Anchor::Head};
inline const Arm kRubbingEye{{.115f, 1.405f, .18f}, {-.4f, 1, 0}, {-1, -.3f, -.5f},
                             {.8f, -1, .2f},        grip::kFist,  Anchor::Head};
inline const Arm kOverMouth{{.075f, 1.355f, .18f}, {-.8f, .7f, 0}, {0, 0, -1},
                            {.7f, -1, .2f},        grip::kFlat,    Anchor::Head};
inline const Arm kOnCheek{{.075f, 1.335f, .135f}, {.5f, 1, -.05f}, {-.75f, .3f, -.6f},
                          {.45f, -1, .3f},        grip::kRelaxed,  Anchor::Head};
inline const Arm kUnderChin{{.04f, 1.275f, .155f}, {-.3f, 1, 0}, {-.4f, 0, -1},
                            {.4f, -1, .2f},        grip::kFist,  Anchor::Head};
/// Brings what the hand holds to the lips.
inline const Arm kFeeding{{0, 1.405f, .19f}, {-.6f, .8f, 0}, {0, .25f, -1}, {.8f, -1, .2f},
                          grip::kCupped,     Anchor::Head,   true};
}  // namespace arm

namespace stance {
/// Weight on the right leg and the left one free, with hips, chest and head tilted against each other.
inline Pose Easy() {
  // The hands go along with the hips. As x counts outwards, +.022 on the right and -.022 on the
  // left are the same sideways move, and put the wrists at .254 and .21 from the middle.
  return Pose()
      .Shifted({.022f, -.0045f, 0})
      .Hips({0, -4, 4})
      .Chest({-1, 2, -2.5f})
      .Head({0, 0, 4})
      .Right(arm::kHanging.Moved({.022f, .008f, 0}))
      .Left(arm::kHanging.Moved({-.022f, .002f, .02f}))
      .Legs({.at = {.07f, .09f, 0}}, {.at = {.095f, .09f, .04f}, .turn = {0, 17, 0}});
}

/// On a seat whose top is `height` above the floor and which is centred under the hips, with the hands in the lap.
inline Pose Seated(float height = .45f) {
  // The feet stand .38 ahead of the body and the knees point forwards and up, which tells the
  // solver which way to fold the legs.
  const Leg leg{.at = {.075f, .09f, .38f}, .knee = {0, 1, 1}};
  const Arm inLap{{.13f, 1.005f, .17f}, {-.35f, -.25f, 1}, {0, -1, 0}, {.6f, 0, -1}, grip::kRelaxed, Anchor::Hips};
  // The default height of .45 lowers the hips by .33. The feet are placed against the floor, so
  // they stay where they are and the knees take up the difference.
  return Pose().Shifted({0, height - .78f, 0}).Chest({3, 0, 0}).Legs(leg, leg).Arms(inLap);
}
}  // namespace stance

}  // namespace nayvo::bake
