/*
 * Describes everyday motions as chains of poses, each with the seconds taken to reach it. Most
 * poses are derived from a rest pose by changing a few joints, and the rest pose itself is left as
 * it was. Walking is the exception: it computes its pose from the phase of the cycle. Motions that
 * take `rest` as a parameter can be played from different stances, since their poses are built
 * upon it. A motion either loops or stops in its last pose, so that pose decides what the next one
 * has to blend from.
 */
#include "bake/clips/everyday_motions.h"

#include "bake/kit/curves.h"

namespace nayvo::bake::motion {
namespace {

/// The foot is on the floor for the first part of `phase`, rolling from heel to toe, and then swings through.
Leg Stride(float phase) {
  constexpr float kOnFloor = .56f;
  constexpr float kHalfStep = .235f;
  // Both profiles have the same value at 0 and 1, so the foot passes from one cycle to the next
  // without a jump.
  static const Profile kPitch{{0, -16}, {.1f, 0}, {.38f, 0}, {.6f, 34}, {.8f, 6}, {1, -16}};
  static const Profile kRise{{0, .008f}, {.1f, 0}, {.38f, 0}, {.56f, .05f}, {.7f, .085f}, {.9f, .022f}, {1, .008f}};
  // The second leg is asked for at `phase + .5`, which can exceed 1.
  phase = glm::fract(phase);
  // Goes evenly from 1 to -1 while the foot is down, then back to 1 in the air. The even part
  // keeps the foot from sliding: it covers .47 in .56 of a .77 second cycle, so the figure should
  // travel at about 1.09 per second, before any resizing.
  const float ahead = phase < kOnFloor ? 1 - 2 * phase / kOnFloor : 2 * Ramp(kOnFloor, 1, phase) - 1;
  return {.at = {.066f, .09f + kRise(phase), ahead * kHalfStep - .035f}, .turn = {kPitch(phase), 4, 0}};
}

Arm Swing(float ahead) {
  // The squared term lifts the hand at both ends of the swing and the linear one favours the
  // front: the rise is .038 fully ahead, .014 fully behind and .004 in the middle.
  return arm::kHanging.Moved({.012f, .004f + .012f * ahead + .022f * ahead * ahead, .125f * ahead});
}

}  // namespace

Motion Idle() {
  const Pose rest = stance::Easy();
  // The weight goes over to one side, with hips and chest leaning against each other to keep the
  // balance.
  const Pose across = rest.Shifted({-.026f, .002f, .008f})
                          .Hips({0, 2, -1.5f})
                          .Chest({0, -3, 1.5f})
                          .Right(arm::kHanging)
                          .Left(arm::kOnHip);
  // The times add up to six seconds, including the 1.4 that lead back to the start.
  return Motion(rest)
      .To(1.6f, rest.Shifted({.005f, 0, 0}).Head({-2, -3, 6}))
      .To(1.3f, across.Head({1, 5, -3}))
      .To(.5f, across.Head({-1, 13, -4}).Feeling({Eyes::Right, Mouth::Smile, .4f}))
      .Hold(.6f)
      .To(.6f, across.Head({0, 1, -2}))
      .Loop(1.4f);
}

Motion Walk() {
  return Motion::Cycle(.77f, [](float phase) {
    const float ahead = std::cos(phase * kTurn);
    const float over = std::sin(phase * kTurn);
    return Pose()
        .Shifted({.012f * over, -.016f - .012f * std::cos(2 * phase * kTurn), 0})
        .Hips({1, -8 * ahead, 3.5f * over})
        .Chest({2, 6 * ahead, -1.5f * over})
        .Head({0, 1.5f * ahead, 1.5f * over})
        .Legs(Stride(phase), Stride(phase + .5f))
        .Right(Swing(-ahead))
        .Left(Swing(ahead));
  });
}

Motion Speak(const Pose& rest) {
  const Pose open = rest.Right(arm::kPalmUp).Chest({2, -4, -1}).Head({-3, 3, -5}).Feeling(face::kCheerful);
  const Pose heartfelt = rest.Right(arm::kOnHeart).Head({2, -3, 7}).Feeling({.browLift = .2f, .browTilt = .3f});
  // One round lasts 2.5 seconds. The talking ends at 2.3, so the mouth has a moment to rest before
  // the loop starts again.
  return Motion(open)
      .To(.35f, open.Right(arm::kPalmUp.Moved({.02f, -.04f, .01f})).Head({4, 1, -3}))
      .To(.35f, open.Left(arm::kPalmUp.Moved({-.02f, -.04f, 0})).Shrug(.5f))
      .To(.7f, heartfelt, Timing::Snappy)
      .To(.5f, heartfelt.Head({-2, 0, 4}))
      .Loop(.6f)
      .Talk(0, 2.3f);
}

Motion Wave(const Pose& rest) {
  const Pose out = rest.Right(arm::kWaving.Moved({.04f, 0, 0})).Head({0, 0, -6}).Feeling(face::kCheerful);
  // The hand travels .08 inwards from `out`, and the fingers tip with it. Each round ends in
  // `out`, which is where the way back to rest begins.
  Arm in = arm::kWaving.Moved({-.04f, .02f, .01f});
  in.fingers.x = -.25f;
  return Motion(rest).To(.35f, out).Alternate(3, .19f, out.Right(in), out).To(.5f, rest);
}

Motion ShowOff() {
  const Pose rest = stance::Easy();
  const Arm flared{.at = {.4f, .95f, .02f}, .fingers = {1, -.1f, 0}, .palm = -kUp, .grip = grip::kOpen};
  // The chest first twists against the coming spin, to gather force for it.
  const Pose windUp = Pose().Shifted({0, -.05f, 0}).Chest({6, -22, 0}).Head({4, -12, 0}).Feeling(face::kContent);
  const Pose spinning = Pose().Arms(flared).Head({-6, 0, 6}).Feeling(face::kJoyful);
  const Pose struck = rest.Right(arm::kVictory).Left(arm::kOnHip).Head({0, 0, -7}).Feeling(face::kWinking);
  return Motion(rest)
      .To(.22f, windUp)
      .To(.3f, spinning, Timing::Rising)
      .To(.35f, spinning.Shifted({0, -.04f, 0}), Timing::Falling)
      .To(.4f, struck, Timing::Snappy)
      .To(.8f, struck.Head({-2, 0, -10}))
      .To(.5f, rest)
      .With([](float time, Pose& pose) {
        pose.facing.y = 360 * Ramp(.18f, .95f, time);
        pose.place.y = .06f * Bump(.52f, .17f, time);
      });
}

Motion Cheer() {
  const Leg tucked{.at = {.085f, .16f, -.07f}, .turn = {35, 7, 0}};
  const Pose crouch =
      Pose().Shifted({0, -.07f, -.02f}).Chest({10, 0, 0}).Head({5, 0, 0}).Arms(arm::kFistReady).Feeling(face::kJoyful);
  // The shift cancels the crouch's, so the legs stretch, and `Placed` then takes the whole figure
  // off the floor. One leg trails straight while the other is tucked up.
  const Pose high = crouch.Shifted({0, .07f, .02f})
                        .Placed({0, .09f, 0})
                        .Chest({-6, 0, 0})
                        .Head({-10, 0, 5})
                        .Arms(arm::kFistRaised)
                        .Legs({.turn = {25, 7, 0}}, tucked);
  const Pose proud = stance::Easy().Right(arm::kVictory).Left(arm::kOnHip).Head({-2, 0, -7}).Feeling(face::kWinking);
  return Motion(stance::Easy())
      .To(.22f, crouch)
      .To(.24f, high, Timing::Rising)
      .To(.26f, crouch)
      .To(.24f, high.Mirrored(), Timing::Rising)
      .To(.26f, crouch)
      .To(.42f, proud, Timing::Snappy)
      .To(.7f, proud.Head({0, 0, -10}))
      .To(.5f, stance::Easy());
}

Motion Giggle(const Pose& rest) {
  const Pose low = rest.Right(arm::kOverMouth.Moved({.02f, -.035f, .01f}))
                       .Left(arm::kOnTummy)
                       .Chest({9, 4, 0})
                       .Head({5, 6, 6})
                       .Feeling(face::kJoyful);
  // `low` and `high` differ in the shoulders, chest and head, while the arms stay put. Alternating
  // them quickly makes the shaking of the laugh.
  const Pose high = low.Shrug(.7f).Chest({4, 4, 0}).Head({-4, 6, 8});
  const Pose helpless = high.Arms(arm::kOnTummy).Chest({-8, 0, 0}).Head({-16, 0, -4});
  return Motion(rest)
      .To(.4f, high, Timing::Snappy)
      .Alternate(4, .12f, low, high)
      .To(.35f, helpless)
      .Alternate(4, .12f, helpless.Shrug(0).Chest({-3, 0, 0}).Head({-10, 0, -4}), helpless)
      .To(.55f, rest);
}

Motion Slump(const Pose& rest) {
  const Pose gasp = rest.Shrug(.9f)
                        .Chest({-5, 0, 0})
                        .Head({-6, 0, 0})
                        .Arms(arm::kFistReady.With(grip::kRelaxed))
                        .Feeling(face::kSurprised);
  const Pose low = rest.Shifted({0, -.025f, -.015f})
                       .Shrug(-.7f)
                       .Chest({13, 0, 2})
                       .Head({13, 0, -6})
                       .Arms(arm::kHanging.Moved({-.02f, .01f, .09f}))
                       .Feeling(face::kSad);
  // A quick gasp comes first, so that the slow sinking reads as a reaction. The body returns to
  // rest at the end but the frown remains, and whatever follows has to clear it.
  return Motion(rest)
      .To(.25f, gasp, Timing::Rising)
      .Hold(.25f)
      .To(.55f, low)
      .Alternate(1, .4f, low.Head({14, 10, -4}), low.Head({14, -10, -7}))
      .To(.6f, rest.Feeling({Eyes::Open, Mouth::Frown, 0, .7f}));
}

Motion Cry(const Pose& rest) {
  const Pose sob = rest.Right(arm::kRubbingEye.Moved({.02f, -.02f, 0}))
                       .Left(arm::kRubbingEye.Moved({.025f, -.04f, 0}))
                       .Chest({6, 5, 0})
                       .Head({2, 8, 5})
                       .Feeling(face::kCrying);
  // The same sob on the other side: the arms trade places, and the sideways turns of chest and
  // head change sign while the forward bend is kept.
  const Pose other =
      rest.Right(sob.arms[1]).Left(sob.arms[0]).Chest({6, -5, 0}).Head({2, -8, -5}).Feeling(face::kCrying);
  const auto heave = [](const Pose& pose) { return pose.Shrug(.9f).Shifted({0, -.01f, 0}); };
  // Starts in the sob itself rather than in `rest`, because the loop returns to its first pose and
  // would otherwise stop crying in every round.
  return Motion(sob)
      .Alternate(2, .15f, heave(sob), sob)
      .To(.3f, other)
      .Alternate(2, .15f, heave(other), other)
      .Loop(.3f);
}

Motion Sulk() {
  const Pose rest = stance::Easy();
  // One leg keeps its resting place and the other is lifted to .24, ready for the stamp.
  const Pose raised = rest.Legs(rest.legs[0], {.at = {.1f, .24f, .02f}, .turn = {20, 14, 0}})
                          .Arms(arm::kFistReady)
                          .Shrug(.8f)
                          .Feeling(face::kCross);
  const Pose stamped =
      rest.Shifted({0, -.025f, 0}).Arms(arm::kFistDown).Chest({9, 0, 0}).Head({4, 0, 0}).Feeling(face::kFurious);
  // The second arm is folded a little lower and closer to the body, so that the forearms do not
  // run through each other.
  const Pose huffy = rest.Right(arm::kFolded)
                         .Left(arm::kFolded.Moved({0, -.045f, -.012f}))
                         .Chest({-3, 10, 0})
                         .Head({-10, 28, 4})
                         .Feeling({Eyes::Shut, Mouth::Frown, -.4f, -.9f});
  // The foot comes down in .13 seconds, less than half the time it took to rise, which gives the
  // stamp its weight. The motion ends with folded arms and a cross face instead of returning to
  // rest.
  return Motion(rest)
      .To(.28f, raised)
      .To(.13f, stamped, Timing::Falling)
      .Hold(.4f)
      .To(.5f, huffy, Timing::Snappy)
      .Hold(.6f)
      .To(.3f, huffy.Head({-3, 14, 4}).Feeling(face::kCross));
}

}  // namespace nayvo::bake::motion
