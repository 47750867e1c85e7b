// Her nap on the sofa, and the hand that spoils it. She lies with her feet towards +z; the room is on her left.

#include "bake/animation/poses.h"
#include "bake/animation/repertoire.h"
#include "bake/clips/first_person.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

// The knee points up here and not forwards, because she lies on her back. The feet rest at a
// height of .52.
const Leg kBentLeg{.at = {.06f, .52f, .69f}, .turn = {-35, 0, 0}, .knee = {0, 1, 0}};
const Leg kLongLeg{.at = {.07f, .52f, .72f}, .turn = {-42, 8, 0}, .knee = {0, 1, 0}};
// The legs and the lowered hips are shared by lying and sitting, so only her upper body moves when
// she gets up. The constants here are built from one another in the order in which they are
// written, so keep each one below those it uses.
const Pose kOnSofa = Pose().Shifted({0, -.36f, 0}).Legs(kBentLeg, kLongLeg);

// Near -90 degrees she is flat on her back. The hands are moved apart by .04 each way, so that
// they don't lie in the same place.
const Pose kAsleep = kOnSofa.Hips({-76, 0, 0})
                         .Chest({-70, 0, 0})
                         .Head({-88, 0, 0})
                         .Right(arm::kOnTummy.Moved({0, -.04f, 0}))
                         .Left(arm::kOnTummy.Moved({0, .04f, .015f}))
                         .Feeling(face::kAsleep);
// The chest turns by -32 and the head by -58, towards the room. arms[0] is the right arm of the
// seated stance, and Arms gives it to both sides.
const Pose kSittingUp = kOnSofa.Shifted({0, .02f, 0})
                            .Hips({-24, 0, 0})
                            .Chest({-4, -32, 0})
                            .Head({0, -58, 0})
                            .Arms(stance::Seated().arms[0]);

Motion Sleep() {
  const Pose inhaled = kAsleep.Shrug(.35f).Feeling({Eyes::Shut, Mouth::Smile, .25f, .3f});
  // Breathing in takes 1.7 seconds and breathing out 1.9, and the loop closes on the pose it
  // started from.
  return Motion(kAsleep).To(1.7f, inhaled).Loop(1.9f);
}

/// The head hardly moves, so that the stroke being drawn stays smooth.
Motion Stir() {
  // The head tilts by one degree to either side and nods by one at the most. The shoulders and the
  // face carry the reaction. The motion ends in kAsleep, which is where the Sleep state starts.
  const Pose tickled = kAsleep.Shrug(.8f).Head({-87, 0, 1}).Feeling({Eyes::Squeezed, Mouth::Wavy, -.5f, -.5f, .4f});
  return Motion(kAsleep).To(.18f, tickled).To(.25f, tickled.Head({-88, 0, -1})).To(.35f, kAsleep);
}

// Wake ends in this pose, and both Confused and Angry open with the same body, so that the change
// of state doesn't show.
const Pose kStartled = kAsleep.Shrug(.7f).Feeling(face::kSurprised);

/// She rubs an eye, finds nobody about, and yawns.
Motion Confused() {
  const Pose drowsy = kSittingUp.Feeling({Eyes::Half, Mouth::Oh, .5f, .5f});
  const Pose rubbing = drowsy.Right(arm::kRubbingEye.Moved({.04f, -.03f, 0})).Head({3, -54, -6});
  // Her head rests at a turn of -58. She looks 18 degrees past that to -76 and then 16 degrees the
  // other way to -42, and the eyes change sides with it.
  const Pose puzzled =
      kSittingUp.Right(arm::kUnderChin).Head({-2, -76, 10}).Feeling({Eyes::Left, Mouth::Flat, .4f, .3f, .8f});
  const Pose stretching = kSittingUp.Arms(arm::kFistRaised)
                              .Chest({-12, -30, 0})
                              .Head({-12, -58, 6})
                              .Feeling({Eyes::Shut, Mouth::Ah, .8f, .6f});
  return Motion(kStartled.Feeling(drowsy.face))
      .Hold(.15f)
      .To(.65f, drowsy)
      .To(.3f, rubbing)
      .Alternate(2, .13f, rubbing.Right(arm::kRubbingEye.Moved({.05f, -.01f, 0})), rubbing)
      .To(.4f, puzzled, Timing::Snappy)
      .Hold(.2f)
      .To(.35f, puzzled.Head({-2, -42, -10}).Feeling({Eyes::Right, Mouth::Flat, .4f, .3f, -.8f}), Timing::Snappy)
      .Hold(.25f)
      .To(.5f, stretching)
      .Hold(.45f)
      .To(.6f, kSittingUp.Head({5, -58, 13}).Feeling(face::kAsleep));
}

/// She shoots up, feels the ink on her cheeks, and shakes her fists.
Motion Angry() {
  const Pose aghast = kSittingUp.Arms(arm::kOnCheek.Moved({.045f, -.02f, -.02f}))
                          .Shrug(.8f)
                          .Head({-6, -58, 0})
                          .Feeling({Eyes::Wide, Mouth::Wail, 1, .8f});
  const Pose shaking = kSittingUp.Right(arm::kFistRaised.Moved({0, -.1f, .04f}))
                           .Left(arm::kFistReady.Moved({.1f, -.05f, -.03f}))
                           .Head({3, -56, 6})
                           .Feeling(face::kFurious);
  // Swaps the arms by hand, because Mirrored() would flip her body too and turn the chest from -32
  // to 32, away from the room.
  const Pose swapped = shaking.Right(shaking.arms[1]).Left(shaking.arms[0]).Head({3, -60, -6});
  // The left arm is set a little lower and further back than the right, so that the folded
  // forearms don't run through each other.
  const Pose huffy = kSittingUp.Right(arm::kFolded)
                         .Left(arm::kFolded.Moved({0, -.045f, -.012f}))
                         .Head({-7, -44, 5})
                         .Feeling({Eyes::Shut, Mouth::Frown, -.5f, -1, 0, true});
  // She rises .05 off the seat and drops back in .15 seconds. She is already in `shaking` when the
  // fists begin, so the alternation starts with the swapped arms.
  return Motion(kStartled)
      .Hold(.15f)
      .To(.4f, aghast.Shifted({0, .05f, 0}), Timing::Rising)
      .To(.15f, aghast, Timing::Falling)
      .Hold(.55f)
      .To(.25f, shaking, Timing::Snappy)
      .Alternate(4, .19f, swapped, shaking)
      .To(.45f, huffy, Timing::Snappy)
      .Hold(.5f)
      .To(.3f, huffy.Head({2, -58, 3}).Feeling(face::kCross));
}

const Recipe kNap("Controllers/Girl/Nap", [](Output& out) {
  Repertoire(Woman(), "Girl/Nap")
      .StartIn("Sleep")
      .Add("Sleep", Sleep())
      .Add("Uncomfortable", Stir(), "Sleep", .1f)
      .Add("Wake", Motion(kAsleep).To(.12f, kStartled).Hold(.2f), "", .05f)
      .Add("Confused", Confused(), "", .05f)
      .Add("Angry", Angry(), "", .05f)
      .Save(out);
});

/// He wags the pen before his eyes, and then takes it down.
const Recipe kHand("Controllers/Hands/Prank", [](Output& out) {
  const Pose lowered = first_person::Lowered(Man());
  // `lean` moves the hand sideways and tips its palm along with it. Going from -.5 to .1 takes x
  // from .095 to .107.
  const auto wagged = [&](float lean) {
    return lowered.Right(
        first_person::Hand({.105f + lean * .02f, -.125f, .38f}, {-.3f, .2f, 1}, {-1, lean, -.3f}, grip::kFist));
  };
  // The wagging ends in wagged(.1f), and that is the pose in which the next motion begins. Change
  // the two together, or the hand will jump between them.
  Repertoire(Man(), "Hands/Prank")
      .StartIn("raise")
      .Add("raise", Motion(lowered).To(.5f, wagged(0), Timing::Rising).Alternate(4, .3f, wagged(-.5f), wagged(.1f)))
      .Add("shouhui", Motion(wagged(.1f)).To(.5f, lowered, Timing::Snappy))
      .Save(out);
});

}  // namespace
}  // namespace nayvo::bake
