/*
 * Builds four looping charades of people in two ways. The ride is computed afresh from the phase
 * of a cycle, so its joints follow sines that meet at the seam. The other three string key poses
 * together in a Motion, each pose derived from an earlier one so that whatever is not replaced,
 * often the feet, stays where it was. Where a walk is mirrored, head or arms are set again
 * afterwards if they must not change sides.
 */
#include "bake/mimes/people.h"
#include "bake/kit/curves.h"

#include "bake/animation/poses.h"

namespace nayvo::bake::mime {

/// She gallops on the spot with her wrists crossed on the reins, and then twirls a lasso.
Motion HorseDance() {
  // Keep this a whole, even number: the sway takes two beats, so 16 beats hold eight full sways
  // and the end runs into the start. The loop lasts 16 * .36 = 5.76 seconds. Being constexpr, it
  // can be read by the lambda below without a capture.
  constexpr float kBeats = 16;
  return Motion::Cycle(kBeats * .36f, [](float phase) {
    const float beat = phase * kBeats;
    // `sway` changes sign from beat to beat and picks the side, while `bounce` peaks once in every
    // beat. The body therefore goes up twice for one full swing from side to side.
    const float sway = std::sin(beat * kPi), bounce = std::abs(sway);
    const auto leg = [](float lift) {
      return Leg{.at = {.22f + .07f * lift, .09f + .26f * lift, .04f * lift}, .turn = {18 * lift, 38, 0}};
    };
    // The hands sit almost on her middle, with x at .012 and the fingers pointing across. Their
    // heights of 1.25 and 1.19 stack one wrist above the other.
    const auto rein = [&](float height) {
      return Arm{
          {.012f, height + .06f * bounce, .33f}, {-.75f, .5f * bounce - .5f, .7f}, -kUp, {1, -.2f, 0}, grip::kFist};
    };
    // A flat circle with one turn to a beat. It moves the fist by .055 and also leans the fingers
    // outwards, so the hand tilts towards the side it is passing.
    const Vec3 twirl(std::cos(beat * kPi * 2), 0, std::sin(beat * kPi * 2));
    const Arm lasso{
        Vec3(.33f, 1.58f, .08f) + twirl * .055f, kUp + twirl * .5f, {-.5f, 0, 1}, {1, -.4f, 0}, grip::kFist};
    // The lasso fades in from beat 7.5 to 8.3 and out again from 15.2 to 16, so both ends of the
    // loop have the hand on the reins. These numbers are tied to kBeats and must move along with
    // it.
    const float lassoing = Ramp(7.5f, 8.3f, beat) * Ramp(16, 15.2f, beat);
    Arm right = rein(1.25f);
    // Blends the three listed vectors from the rein to the lasso. The rest of the arm stays that
    // of the rein, and the fist is the same in both.
    for (Vec3 Arm::* part : {&Arm::at, &Arm::fingers, &Arm::palm})
      right.*part = glm::mix(right.*part, lasso.*part, lassoing);
    // Only one leg gets a lift at a time, as the other side of the max is zero. At a sway of 1 the
    // first foot is at a height of .35, the second stays at .09, and the body leans .045 towards
    // the second.
    return Pose()
        .Shifted({-.045f * sway, -.16f + .09f * bounce, -.02f})
        .Legs(leg(std::max(0.f, sway)), leg(std::max(0.f, -sway)))
        .Hips({8, 0, 5 * sway})
        .Chest({3, 0, -4 * sway})
        .Head({-4 - 8 * bounce, 0, 5 * sway})
        .Right(right)
        .Left(rein(1.19f))
        .Feeling(lassoing > .5f ? face::kJoyful : Face{Eyes::Half, Mouth::Smirk, .3f, 0, .6f});
  });
}

/// She tiptoes in with a sack on her back, looks about, hushes the audience, and pinches something.
Motion Thief() {
  const Arm sack{{.15f, 1.27f, .13f}, {-.2f, 1, -.3f}, {-1, 0, 0}, {.4f, -1, .3f}, grip::kFist};
  const Arm creeping{{.17f, 1.2f, .25f}, {0, -.6f, 1}, {0, -1, -.6f}, {.6f, -1, 0}, grip::kPinch};
  const Leg tiptoe{.at = {.08f, .135f, -.06f}, .turn = {30, 5, 0}};
  const Leg poised{.at = {.08f, .36f, .2f}, .turn = {50, 5, 0}};
  const Leg ahead{.at = {.08f, .135f, .22f}, .turn = {30, 5, 0}};
  const Pose sneaking = Pose()
                            .Shifted({0, -.12f, 0})
                            .Hips({18, 0, 0})
                            .Chest({28, 0, 0})
                            .Head({-6, 0, 0})
                            .Shrug(1)
                            .Arms(creeping)
                            .Feeling(face::kSly);
  const Pose lift = sneaking.Shifted({0, .07f, -.06f})
                        .Chest({14, 0, 0})
                        .Legs(poised, tiptoe)
                        .Head({-4, 25, 0})
                        .Feeling({Eyes::Right, Mouth::Grimace, .3f, -.4f});
  const Pose step = sneaking.Shifted({0, -.02f, .05f}).Legs(ahead, tiptoe);
  // Has the feet of the mirrored step that comes right before it, so they don't slide when she
  // stops to look about. The poses of the theft are built on this one for the same reason.
  const Pose still = step.Mirrored().Chest({18, 0, 0});
  const Arm shading{{.15f, 1.53f, .15f}, {-1, .1f, .4f}, -kUp, {1, -.2f, 0}, grip::kFlat, Anchor::Head};
  const Arm hushing{{.02f, 1.29f, .175f}, {-.1f, 1, 0}, {-1, 0, 0}, {.6f, -1, 0}, grip::kPointing, Anchor::Head};
  // Kept apart from the pose because it is used twice: first with an open hand, then with a fist
  // in the same place. The hand closes in .12 seconds before it is drawn back.
  const Arm reach{{.14f, 1.28f, .42f}, {0, .2f, 1}, -kUp, {1, -1, 0}, grip::kOpen};
  const Pose reaching = still.Shifted({0, 0, .08f})
                            .Chest({28, -14, 0})
                            .Head({-6, 40, 0})
                            .Right(reach)
                            .Feeling({Eyes::Up, Mouth::Kiss, .8f});
  const Pose pocketing = still.Chest({14, 16, 0})
                             .Head({0, 40, 0})
                             .Right(arm::kOnHeart.With(grip::kFist))
                             .Feeling({Eyes::Narrow, Mouth::Grin, 0, -.7f});
  // Puts the sack on whatever pose it is given and leaves the legs alone. Mirror the pose before
  // it goes in, not after, or the sack would change shoulders with every step. The left hand is at
  // .15 - .2 = -.05, which is across her middle, next to the right one.
  const auto laden = [&](const Pose& pose) {
    return pose.Right(sack).Left(sack.Moved({-.2f, -.06f, .05f})).Chest({34, 10, 0}).Head({-8, 30, 0});
  };
  // The second lift is mirrored but gets back the head of the first, so she keeps looking the same
  // way while her legs swap. The laden steps take up the walk where the pause left it, and the
  // last one leads into the opening lift.
  return Motion(lift)
      .To(.4f, step)
      .To(.4f, lift.Mirrored().Head(lift.head))
      .To(.4f, step.Mirrored())
      .To(.3f, still.Left(shading).Head({-4, -6, 0}).Feeling({Eyes::Left, Mouth::Flat, -.4f, -.5f}), Timing::Snappy)
      .Hold(.2f)
      .To(.3f, still.Right(hushing).Head({-6, 40, 0}).Feeling({Eyes::Narrow, Mouth::Oh, -.2f, -.5f}), Timing::Snappy)
      .Hold(.55f)
      .To(.55f, reaching)
      .To(.12f, reaching.Right(reach.With(grip::kFist)))
      .To(.2f, pocketing, Timing::Snappy)
      .Hold(.35f)
      .Alternate(1, .3f, laden(lift), laden(step))
      .Alternate(1, .3f, laden(lift.Mirrored()), laden(step.Mirrored()))
      .Loop(.4f);
}

/// The tree, the warrior and a side bend, each held for a breath.
Motion Yoga() {
  const Leg rooted{.at = {.03f, .09f, 0}};
  const Leg folded{.at = {.05f, .45f, .06f}, .turn = {65, 70, 0}, .knee = {.5f, 0, 1}};
  const Arm branch{{.3f, 1.62f, .03f}, {.3f, 1, 0}, {-1, .3f, .3f}, {1, -.3f, 0}, grip::kPinch};
  const Arm level{{.54f, 1.25f, 0}, kRight, -kUp, {0, -.3f, -1}, grip::kFlat};
  const Pose praying = Pose().Arms(arm::kTogether).Head({-6, 0, 0}).Feeling(face::kAsleep);
  // The shift of -.03 brings her weight over the rooted leg, as the other foot is off the ground
  // at a height of .45.
  const Pose tree = praying.Shifted({-.03f, -.005f, 0}).Hips({0, 0, 4}).Legs(folded, rooted);
  const Leg lunging{.at = {.4f, .09f, .02f}, .turn = {0, 80, 0}, .knee = {.4f, .2f, 1}};
  const Leg braced{.at = {.42f, .09f, 0}, .turn = {0, 15, 0}};
  // The feet are .42 + .4 = .82 apart, so she sinks by .18 for the legs to reach. The side bend
  // keeps these legs and this shift, and only the upper body moves.
  const Pose warrior = praying.Shifted({-.07f, -.18f, 0})
                           .Legs(braced, lunging)
                           .Arms(level)
                           .Head({-6, -40, 0})
                           .Feeling({Eyes::Half, Mouth::Oh, .4f});
  const Pose bend = warrior.Hips({0, 0, -12})
                        .Chest({0, 0, -32})
                        .Head({-12, -10, -30})
                        .Left(branch.With(grip::kFlat).Moved({-.05f, .03f, 0}))
                        .Right(arm::kHanging.Moved({.16f, .04f, .1f}))
                        .Feeling(face::kContent);
  // She goes through `praying` between the tree and the warrior, and again after the bend, so her
  // legs change while she is upright.
  return Motion(tree)
      .Hold(.7f)
      .To(.7f, tree.Arms(branch).Feeling(face::kContent))
      .To(.8f, tree.Arms(branch).Chest({-2, 0, 4}).Head({-10, 0, 5}))
      .To(.6f, praying)
      .To(.7f, warrior)
      .Hold(.8f)
      .To(.7f, bend)
      .Hold(.7f)
      .To(.8f, praying)
      .Loop(.6f);
}

/// Arms out and head lolling, she lurches along and drags one foot after her.
Motion Zombie() {
  const Arm stiff{{.15f, 1.35f, .41f}, {0, -.7f, .7f}, {0, -.7f, -.7f}, {.5f, -1, 0}, grip::kRelaxed};
  const Arm clawing{
      {.24f, 1.46f, .31f}, {.1f, .7f, .7f}, {0, -.6f, .8f}, {.6f, -1, 0}, {{.5f, .5f, .5f, .5f}, 0, 1.4f}};
  const Leg dragged{.at = {.15f, .14f, -.3f}, .turn = {42, -28, 0}};
  const Pose lurch = Pose()
                         .Shifted({.04f, -.07f, .03f})
                         .Legs({.at = {.09f, .09f, .2f}, .turn = {0, -18, 0}}, dragged)
                         .Hips({4, -8, 6})
                         .Chest({9, 4, -10})
                         .Head({0, 16, -26})
                         .Right(stiff)
                         .Left(stiff.Moved({0, .06f, 0}))
                         .Shrug(.6f)
                         .Feeling({Eyes::Up, Mouth::Yuck, -.2f, .6f, .9f});
  // The front foot slides back from .2 to -.03 while the dragged one comes up from -.3 to -.1.
  // That reads as a step forwards although she stays on the spot.
  const Pose haul =
      lurch.Shifted({-.07f, .045f, -.03f})
          .Legs({.at = {.09f, .09f, -.03f}, .turn = {0, -18, 0}}, {.at = {.14f, .12f, -.1f}, .turn = {25, -32, 0}})
          .Hips({0, 6, -5})
          .Chest({-7, -5, 7})
          .Head({-14, 16, 20})
          .Right(stiff.Moved({0, .03f, 0}))
          .Left(stiff.Moved({0, -.06f, 0}))
          .Feeling({Eyes::Half, Mouth::Wail, -.3f, .6f, -.9f});
  // Keeps the legs and hips of the lurch, but takes the tilt out of the chest and brings up both
  // arms.
  const Pose lunge = lurch.Shifted({0, -.02f, .08f})
                         .Chest({10, 12, 0})
                         .Head({-10, 36, -14})
                         .Arms(clawing)
                         .Feeling({Eyes::Wide, Mouth::Wail, -.5f, -.8f});
  Motion motion(haul);
  // The fall into the lurch takes .35 seconds and the haul .8, which gives the limp its weight. A
  // round ends in `haul`, the pose in which the motion starts.
  for (int i = 0; i < 2; ++i) motion.To(.35f, lurch, Timing::Falling).Hold(.2f).To(.8f, haul);
  return motion.To(.3f, lunge, Timing::Snappy).Chew(3, 3.8f).Hold(.8f).Loop(.7f);
}

}  // namespace nayvo::bake::mime
