// Her acting in the bottle game. The bottle is always in her right hand.

#include "bake/animation/repertoire.h"
#include "bake/clips/everyday_motions.h"
#include "bake/frame/recipe.h"
#include "bake/shake/shake_plan.h"

namespace nayvo::bake {
namespace {

/// Her hand round a bottle whose origin is at `place`, and which leans back towards her by `lean`.
Arm Holding(Vec3 place, float lean = 0) {
  constexpr float kPalmToAxis = .012f;
  const Quat tilt = FromEuler({-lean, 0, 0});
  const Vec3 palm = tilt * Vec3(-.866f, 0, -.5f);
  return {place - palm * kPalmToAxis,
          tilt * Vec3(-.5f, 0, .866f),
          palm,
          {1, -.6, -.4},
          {{.5f, .54f, .56f, .6f}, .4f, .2f},
          Anchor::Floor,
          true};
}

// Poses are in her own space, where forward is +z, so a point of the stage is turned half round: z
// = -.4 becomes .4.
const Vec3 kCoaster = shake::kMiddle * Vec3(-1, 1, -1);
const Pose kRest = stance::Easy().Arms(arm::kOnHip).Head({-3, 0, 4});
// The clips that pass the bottle over begin, end or pause in this pose, so the bottle is at the
// same place whichever clip follows.
const Pose kAtCoaster = kRest.Right(Holding(kCoaster)).Hips({6, 0, 0}).Chest({17, -12, 0}).Head({0, 0, 5});
const Pose kCringing = kRest.Arms(arm::kFistReady).Shrug(.9f).Chest({-5, 0, 0});
constexpr Face kAlarmed{Eyes::Wide, Mouth::Grimace, .8f, .9f};
constexpr Face kWincing{Eyes::Squeezed, Mouth::Grimace, .2f, .9f};
constexpr Face kPeeking{Eyes::Wink, Mouth::Wavy, .4f, .9f};

Motion Explain() {
  const Pose showing = kRest.Right(Holding({.17, 1.14, .27})).Left(arm::kPalmUp).Feeling(face::kCheerful);
  return Motion(showing)
      .To(.7f, showing.Right(Holding({.19, 1.2, .25})).Head({-3, 12, -6}), Timing::Snappy)
      .Hold(.4f)
      .To(.5f, showing.Left(arm::kPointing).Head({-2, -4, 7}).Feeling(face::kWinking), Timing::Snappy)
      .Hold(.7f)
      .Talk(.1f, 1.5f);
}

/// Goes between two poses, scores, and has the bottle on the coaster just before the game checks it.
Motion ShakeAndOffer(const Pose& high, const Pose& low, float beat, const Face& offering) {
  // She shakes on for this long after the score is sent. `times` is how many up-and-down pairs fit
  // into it: 2 for a beat of .125, and 2.94 rounded to 3 for .085. The second Alternate stretches
  // or squeezes the beat so that the pairs fill exactly .5 seconds. The way to the coaster then
  // takes 1 - .5 - .1 = .4, so she arrives .1 before kCheckTime and holds on past it. A beat above
  // .5 would round `times` to zero and divide by it.
  constexpr float kShakingOn = .5f;
  const int times = static_cast<int>(std::round(kShakingOn / beat / 2));
  return Motion(low)
      .Alternate(times + 1, beat, high, low)
      .Send("AIStartAdditionScore")
      .Alternate(times, kShakingOn / times / 2, high, low)
      .To(shake::kCheckTime - kShakingOn - .1f, kAtCoaster.Feeling(offering))
      .Hold(.3f);
}

Motion ShakeBoldly() {
  return ShakeAndOffer(
      kRest.Right(Holding({.21, 1.25, .24}, 12)).Chest({-3, 5, 3}).Head({-5, 0, -5}).Feeling(face::kJoyful),
      kRest.Right(Holding({.18, 1.05, .27}, -8))
          .Shifted({0, -.015, 0})
          .Chest({3, -2, -2})
          .Head({2, 0, -1})
          .Feeling(face::kJoyful),
      .125f, face::kSly);
}

/// At arm's length, with her face turned away.
Motion ShakeFearfully() {
  const Pose shying = kRest.Left(arm::kOnCheek).Shrug(.8f).Chest({-4, -6, 7}).Head({-4, -16, 10}).Feeling(kWincing);
  return ShakeAndOffer(shying.Right(Holding({.2, 1.17, .34})), shying.Right(Holding({.19, 1.08, .34})), .085f,
                       kPeeking);
}

// She reaches the coaster at .4 and stays until .55, which spans kGiveTime, when the player's clip
// still has his hand there. Changing the hold or the .1 can make her leave before the bottle is
// hers. `from` should match the mood she was in, and `lifted` leads into the shaking that follows.
Motion Take(const Pose& from, const Face& reaching, const Pose& lifted, float liftTime) {
  return Motion(from)
      .To(shake::kGiveTime - .1f, kAtCoaster.Feeling(reaching))
      .Hold(.15f)
      .To(liftTime, lifted)
      .Talk(0, .5f);
}

// Her hand lets go of the bottle and opens to invite him. `after` should be close to the start of
// the clip that follows, such as kCringing before the cowering.
Motion Give(const Face& face, const Pose& after) {
  const Pose inviting = kRest.Right(arm::kPalmUp).Head({-3, 0, -7}).Feeling(face);
  return Motion(kAtCoaster.Feeling(face)).To(.4f, inviting).Hold(.4f).To(.4f, after).Talk(0, .7f);
}

Motion Watch() {
  const Pose smug = kRest.Arms(arm::kFolded).Feeling(face::kSly);
  return Motion(smug.Head({3, 4, 7})).To(1, smug.Head({5, -4, -7}).Feeling(face::kCheerful)).Loop(1);
}

// Two poses, each with a tremble of .008 to the side and back, five times at .08 a move. The
// tremble ends on the pose it began with, so the next move starts without a jump.
Motion Cower() {
  const Pose hiding = kCringing.Right(arm::kOverEye).Head({2, -8, 7}).Feeling(kAlarmed);
  const Pose bracing = kCringing.Head({5, 6, -5}).Feeling(kAlarmed);
  return Motion(bracing)
      .Alternate(5, .08f, bracing.Shifted({.008, 0, 0}), bracing)
      .To(.3f, hiding)
      .Alternate(5, .08f, hiding.Shifted({.008, 0, 0}), hiding)
      .Loop(.3f);
}

/// Leans out of the way of the fountain, and then laughs at him.
Motion Win() {
  const Pose gasping = kRest.Arms(arm::kOnCheek)
                           .Shrug(.8f)
                           .Shifted({.07, -.04, 0})
                           .Hips({0, 0, -8})
                           .Chest({-4, 0, -16})
                           .Head({-10, -12, -10})
                           .Feeling(face::kSurprised);
  const Pose pointing = kRest.Right(arm::kPointing.Moved({.06, 0, 0})).Left(arm::kOnTummy).Feeling(face::kJoyful);
  // The bottle is in his hands by now, so none of these poses uses Holding.
  return Motion(kCringing.Feeling(kWincing))
      .To(.3f, gasping, Timing::Snappy)
      .Hold(1.3f)
      .To(.35f, pointing, Timing::Snappy)
      .Alternate(8, .14f, pointing.Chest({8, 0, 0}).Head({3, 0, 5}), pointing.Shrug(.6f).Head({-10, 0, 5}));
}

/// Snatches the bottle up and takes the jet full in the face, puts it down, shakes herself dry and has to laugh.
Motion Lose() {
  const Pose blasted =
      kRest.Right(Holding({.02, 1.04, .36}, 12)).Left(arm::kStop).Shrug(1).Chest({-4, 0, 0}).Feeling(face::kCrying);
  const Arm dripping = arm::kPalmUp.Moved({-.02, .04, 0});
  const Pose soaked = kRest.Arms(dripping).Shrug(.7f).Head({4, 0, 0});
  // The order of the end matters. She sets the bottle back on the coaster and waits .1 before the
  // message goes out, about 2.2 seconds in, and only then does her arm leave the Holding pose.
  // Sent later, the message would find her hand already moving away from the coaster.
  return Motion(kAtCoaster.Feeling(face::kSurprised))
      .To(.25f, blasted.Feeling(face::kSurprised), Timing::Rising)
      .Alternate(5, .14f, blasted.Head({-8, 14, 5}), blasted.Head({-8, -14, -5}))
      .To(.45f, kAtCoaster.Feeling(face::kDisgusted))
      .Hold(.1f)
      .Send("AIPutTheBottleOnTheGround")
      .To(.4f, soaked.Feeling(face::kBored))
      .Hold(.6f)
      .Alternate(4, .1f, soaked.Head({0, 20, 6}).Feeling(kWincing), soaked.Head({0, -20, -6}).Feeling(kWincing))
      .To(.3f, soaked.Feeling(face::kSurprised));
}

// The name after a motion is the state that follows it, and has to be one that is added here or
// included. Taking a bottle leads to the bold or the fearful shaking, and giving it leads to
// watching or cowering. Winning and losing both end in a giggle that follows itself. The shaking
// has no follower, so what comes next has to be started from outside.
const Recipe kHers("Controllers/Girl/ShakeMoves", [](Output& out) {
  const Pose lifted = kRest.Right(Holding({.18, 1.08, .28}));
  Repertoire(Woman(), "Girl/ShakeMoves")
      .Include("Girl/Base")
      .StartIn("explain")
      .Add("explain", Explain(), "shake")
      .Add("shake", ShakeBoldly())
      .Add("shakeFearfully", ShakeFearfully())
      .Add("isAIGetNormalBottle", Take(kRest, face::kCheerful, lifted.Feeling(face::kSly), .3f), "shake")
      .Add("isAIGetDangerBottle", Take(kCringing, kAlarmed, lifted.Shrug(.8f).Head({8, 18, 0}).Feeling(kAlarmed), .7f),
           "shakeFearfully")
      .Add("give", Give(face::kCheerful, kRest), "watch")
      .Add("giveInHaste", Give(face::kNervous, kCringing.Feeling(kAlarmed)), "cower")
      .Add("watch", Watch(), {}, .35f)
      .Add("cower", Cower())
      .Add("isAIWin", Win(), "giggle")
      .Add("isAILose", Lose(), "giggle", .1f)
      .Add("giggle", motion::Giggle(kRest), "giggle")
      .Save(out);
});

}  // namespace
}  // namespace nayvo::bake
