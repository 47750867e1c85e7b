// Her acting in the slap game. She always slaps with her right hand, which is where the mess ends up.

#include "bake/animation/repertoire.h"
#include "bake/clips/everyday_motions.h"
#include "bake/frame/recipe.h"
#include "bake/party/slap_plan.h"

namespace nayvo::bake {
namespace {

// The hand lies .04 above the table top, which is at .9.
const Arm kOnTable{{.27, .94, .14}, {.45, -.1, 1}, -kUp, {1, 0, -.6}, grip::kFlat, Anchor::Floor};
const Pose kRest = stance::Easy().Left(arm::kOnHip).Right(arm::kOnHip).Head({-3, 0, 4});
/// The hand held up, with its palm towards the player.
const Arm kShown{{.19, 1.25, .23}, {.15, 1, .1}, kForward, {.5, -1, 0}, grip::kOpen};

// Reaches over the table, hits the top of a paper and presses it flat. The times come from the
// slap plan, as do those of the player's arm, so both hands finish at .47 s.
Motion SlapAt(int paper) {
  // The plan has her facing -z, but poses face +z, so x and z change sign. Paper 0 at (-.2, .9,
  // -.35) becomes (.2, .9, .35).
  const Vec3 place = slap::PaperPlace(paper) * Vec3(-1, 1, -1);
  // How far she must lean. The far row, at .6, gives 1, which bends the hips by 22 and the chest
  // by 46 degrees, while the near row, at .35, needs little of it.
  const float reach = Ramp(.3f, .6f, place.z);
  const Arm above{place + Vec3(0, slap::kPaperHeight, 0),
                  {place.x - .15f, 0, .5f},
                  -kUp,
                  {1, .2, -.3},
                  grip::kOpen,
                  Anchor::Floor,
                  true};
  const Pose raised = kRest.Right(arm::kWaving.Moved({-.02, .22, -.02}))
                          .Chest({-4, 12, 0})
                          .Head({8, place.x * 40, 0})
                          .Feeling({Eyes::Down, Mouth::Grimace, -.4f, -.5f});
  const Pose landing = kRest.Right(above)
                           .Left(kOnTable)
                           .Shifted({place.x * .25f, -.015f, .05f * reach})
                           .Hips({8 + 14 * reach, 0, 0})
                           .Chest({20 + 26 * reach, -14 + place.x * 50, 0})
                           .Head({-2, 0, 6})
                           .Feeling({Eyes::Squeezed, Mouth::Grimace, .2f, .8f});
  // She winds up for .25 s and strikes in .15 s, so the hand meets the top of the paper at .4 s.
  return Motion(kRest)
      .To(slap::kSwingTime - .15f, raised, Timing::Rising)
      .To(.15f, landing, Timing::Falling)
      .To(slap::kFlattenTime, landing.Right(above.Moved({0, .012f - slap::kPaperHeight, 0})), Timing::Linear);
}

Motion Choose() {
  const Pose pondering = kRest.Right(arm::kUnderChin).Left(arm::kFolded).Chest({5, 0, 0});
  return Motion(pondering.Head({9, 14, 5}).Feeling({Eyes::Down, Mouth::Flat, .2f, .1f, .6f}))
      .To(.8f, pondering.Head({9, -14, -5}).Feeling({Eyes::Down, Mouth::Smirk, .2f, .1f, -.6f}))
      .Loop(.8f)
      .Talk(0, 1.1f);
}

Motion Tease() {
  const Pose sly = kRest.Arms(kOnTable).Chest({12, 0, 0}).Feeling(face::kSly);
  return Motion(sly.Head({-5, 5, 8})).To(1.1f, sly.Head({-5, -5, -8}).Feeling(face::kCheerful)).Loop(1.1f);
}

Motion Relief() {
  const Pose sigh = kRest.Right(arm::kOnHeart).Head({-9, 0, -6}).Feeling({Eyes::Shut, Mouth::Oh, .6f, .7f});
  return Motion(sigh.Shrug(.9f)).Hold(.35f).To(.5f, sigh.Shrug(-.5f).Head({2, 0, 6}).Feeling(face::kContent)).Hold(.6f);
}

/// Stares at the hand, and then goes back and forth between two poses.
Motion Discover(const Pose& first, const Pose& second, float beat) {
  const Pose staring = kRest.Right(kShown).Left(arm::kOnHeart).Shrug(.8f).Head({0, 18, 0}).Feeling(face::kSurprised);
  // Goes to the second pose first, so that the alternation starts with a real move. The count
  // shrinks as the beat grows, which keeps the length near one size: a beat of .14 gives 10 and
  // one of .11 gives 13. The cast drops the fraction, so a beat above 1.5 would give 0.
  return Motion(staring).Hold(.7f).To(.2f, second).Alternate(static_cast<int>(1.5f / beat), beat, first, second);
}

// Adds a reaction for each find, under the same state names as the clips of the player's arm. Each
// leads on to Pout, which loops.
void AddFinds(Repertoire& moves) {
  // The right arm is left to the poses built from this one, which show the messy hand at different
  // heights to shake it.
  const Pose sore = kRest.Left(arm::kFistReady).Shrug(.7f).Feeling(face::kCrying);
  moves.Add("Durian",
            Discover(sore.Right(kShown.Moved({0, .05, 0})).Placed({0, .03, 0}).Head({-8, 0, 5}),
                     sore.Right(kShown.Moved({.02, -.07, .02})).Head({0, 0, -4}), .14f),
            "Pout");
  const Pose revolted =
      kRest.Right(kShown.Moved({-.02, 0, .1})).Left(arm::kOverMouth.Moved({.02, -.06, 0})).Feeling(face::kDisgusted);
  moves.Add("Dung",
            Discover(revolted.Chest({-6, 0, 5}).Head({-4, -22, 8}), revolted.Chest({-3, 0, 3}).Head({2, -12, 4}), .3f),
            "Pout");
  const Pose frantic = kRest.Left(arm::kOnCheek).Shrug(1).Feeling({Eyes::Wide, Mouth::Wail, 1, 1});
  moves.Add("Cockroach",
            Discover(frantic.Right(kShown.Moved({.04, .1, 0})).Placed({0, .04, 0}).Head({-4, 10, 6}),
                     frantic.Right(kShown.Moved({-.02, .04, .05})).Head({-4, 2, 3}), .11f),
            "Pout");
  const Pose stunned =
      kRest.Arms(arm::kPalmUp).Shrug(.6f).Head({-3, 0, 0}).Feeling({Eyes::Half, Mouth::Flat, -.2f, .2f});
  const Pose ah = stunned.Chest({-8, 0, 0}).Head({-18, 0, 0}).Feeling({Eyes::Shut, Mouth::Ah, 1, .8f});
  const Pose choo =
      stunned.Arms(arm::kFistReady).Chest({14, 0, 0}).Head({12, 0, 0}).Feeling({Eyes::Squeezed, Mouth::Oh, -.5f, .5f});
  // Dazed for 1.5 s, then a slow breath in and a sneeze that takes only .12 s. She ends in the
  // dazed pose, ready to fade into the pout.
  moves.Add("Flour", Motion(stunned).Hold(1.5f).To(.6f, ah).To(.12f, choo, Timing::Falling).Hold(.3f).To(.5f, stunned),
            "Pout");
  const Pose pout = kRest.Right(kShown).Feeling({Eyes::Open, Mouth::Wavy, .3f, .9f});
  moves.Add("Pout", Motion(pout).To(1, pout.Head({0, 6, -6})).Loop(1));
}

const Recipe kGirl("Controllers/Girl/Slap", [](Output& out) {
  Repertoire moves(Woman(), "Girl/Slap");
  moves.StartIn("Speak")
      .Add("Speak", motion::Speak(kRest), "", .3f)
      .Add("Choose", Choose(), "", .3f)
      .Add("Tease", Tease(), "", .35f)
      .Add("Relief", Relief(), "", .35f)
      .Add("Aww", motion::Slump(kRest))
      .Add("Laugh", motion::Giggle(kRest), "Tease");
  // The names must match those of the arm's controller, Slap0 to Slap5. She gets a short fade
  // because, unlike the arm, she can come from a state with another pose.
  for (int i = 0; i < slap::kPapers; ++i) moves.Add("Slap" + std::to_string(i), SlapAt(i), "", .12f);
  AddFinds(moves);
  moves.Save(out);
});

}  // namespace
}  // namespace nayvo::bake
