// The couple in truth or dare. They stand at an angle to the camera, with the table between them. Every motion is
// written for him, who has her and the table on his right, and is mirrored for her.

#include "bake/animation/repertoire.h"
#include "bake/clips/everyday_motions.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

const Pose kRest = stance::Easy().Head({0, 4, 4});
/// Squarely towards the camera, and a step clear of the table.
const Pose kOnStage = Pose().Placed({-.12, 0, -.02}, {0, -28, 0});

// Her or his hand reaches the bottle at .4 s, rests there for .12 s and flings it. The motion ends
// after 1.07 s, and Player sends it on to Watch.
Motion Spin() {
  const Arm onBottle{{.17, .93, .33}, {.4, -.2, 1}, -kUp, {1, 0, -.5}, grip::kCupped, Anchor::Floor};
  const Pose reaching =
      kRest.Chest({20, 14, -4}).Head({14, 18, 0}).Right(onBottle).Left(arm::kBehindBack).Feeling(face::kSly);
  const Pose flung = kRest.Chest({2, -8, 0}).Head({10, 20, 0}).Right(arm::kPalmUp).Feeling(face::kCheerful);
  return Motion(kRest).To(.4f, reaching).Hold(.12f).To(.25f, flung, Timing::Rising).Hold(.3f);
}

Motion Watch() {
  const Pose tense = kRest.Arms(arm::kFistReady).Chest({7, 8, 0}).Shrug(.5f).Feeling({Eyes::Down, Mouth::Oh, .8f, .5f});
  // Every term is a sine or cosine of whole turns, so the end of the cycle meets its start without
  // a jump. The body dips twice in each turn of the head, between .002 and .022 below the rest
  // pose.
  return Motion::Cycle(.9f, [=](float phase) {
    const float round = phase * kTurn;
    return tense.Head({12 + 3 * std::sin(round), 18 + 6 * std::cos(round), 3})
        .Shifted({0, -.012f - .01f * std::sin(2 * round), 0});
  });
}

Motion Picked() {
  const Pose gasp = kRest.Arms(arm::kOnCheek).Shrug(.8f).Chest({-5, 0, 0}).Head({-4, -8, 0}).Feeling(face::kSurprised);
  const Pose whoMe = kRest.Left(arm::kOnHeart).Head({2, -8, -7}).Feeling({Eyes::Open, Mouth::Wavy, .7f, .8f, 0, true});
  // A hop: up by .06 in .2 s, and back to the same gasp on the ground in .18 s. The gasp is held
  // before the hand goes to the heart.
  return Motion(kRest)
      .To(.2f, gasp.Placed({0, .06, 0}), Timing::Rising)
      .To(.18f, gasp, Timing::Falling)
      .Hold(.7f)
      .To(.5f, whoMe);
}

Motion Point() {
  const Arm pointing{{.3, 1.2, .28}, {.7, .1, .7}, {0, -1, 0}, {.5, -1, -.4}, grip::kPointing};
  const Pose got = kRest.Right(pointing).Left(arm::kOnHip).Chest({2, 10, 0}).Head({-4, 14, -6}).Feeling(face::kJoyful);
  // The jab draws the hand back by a few centimetres and returns to the full point. Since each
  // pair ends on the pose that the next step starts from, only the face changes afterwards.
  return Motion(kRest)
      .To(.35f, got, Timing::Snappy)
      .Alternate(2, .16f, got.Right(pointing.Moved({-.03, .02, -.03})), got)
      .To(.4f, got.Feeling(face::kCheerful))
      .Hold(1)
      .Talk(.9f, 2.2f);
}

// Sways between the given pose and a tilt added to its own head angles, so any pose can be made to
// wait. Eager's head goes from (0, 12, 2) to (-2, 15, -5).
Motion Waiting(const Pose& pose) { return Motion(pose).To(1.2f, pose.Head(pose.head + Vec3(-2, 3, -7))).Loop(1.2f); }

Motion Confess() {
  const Pose coy = kRest.Arms(arm::kBehindBack).Chest({3, -8, 0}).Head({6, -10, 9}).Feeling(face::kShy);
  // Both hands go to the heart first, and then the left one is replaced. The other order would
  // lose the hand on the cheek.
  const Pose fond = kRest.Arms(arm::kOnHeart)
                        .Left(arm::kOnCheek)
                        .Head({-2, 6, -8})
                        .Feeling({Eyes::Happy, Mouth::Grin, .5f, .4f, 0, true});
  return Motion(kRest)
      .To(.35f, coy)
      .To(.6f, coy.Chest({3, 8, 0}).Head({4, 2, 6}))
      .To(.5f, fond, Timing::Snappy)
      .Hold(1.2f)
      .Talk(.2f, 2);
}

Motion Cheeky() {
  const Pose innocent =
      kRest.Arms(arm::kPalmUp).Shrug(.9f).Head({-4, -8, -9}).Feeling({Eyes::Up, Mouth::Smirk, .8f, .3f});
  const Pose wink = kRest.Left(arm::kVictory).Right(arm::kOnHip).Head({0, -10, 8}).Feeling(face::kWinking);
  return Motion(kRest)
      .To(.4f, innocent, Timing::Snappy)
      .Hold(1)
      .To(.45f, wink, Timing::Snappy)
      .Hold(.9f)
      .Talk(.1f, 1.4f);
}

Motion Swoon() {
  const Pose melting = kRest.Arms(arm::kOnCheek).Feeling(face::kSmitten);
  return Motion(kRest)
      .To(.35f, melting.Shrug(.7f), Timing::Snappy)
      .Alternate(3, .38f, melting.Chest({0, 7, 5}).Head({-4, 4, 10}), melting.Chest({0, -7, -5}).Head({-4, -10, -10}));
}

// Starts and ends in the rest pose, so the step out to the stage and back belongs to the motion
// and Idle can follow without a slide. The hips and chest tilt against each other in both main
// poses.
Motion Disco() {
  const Arm skywards{{.36, 1.58, .1}, {.5, 1, 0}, kForward, {1, -.5, 0}, grip::kPointing};
  const Arm across{{-.03, .98, .2}, {-.8, -.6, .2}, -kForward, {1, 0, .3}, grip::kPointing};
  const Pose up = kOnStage.Right(skywards)
                      .Left(arm::kOnHip)
                      .Shifted({-.06, -.02, 0})
                      .Hips({0, 0, -9})
                      .Chest({-4, 0, 7})
                      .Head({-10, 12, 4})
                      .Feeling(face::kJoyful);
  const Pose down = kOnStage.Right(across)
                        .Left(arm::kOnHip)
                        .Shifted({.05, -.07, 0})
                        .Hips({0, 0, 9})
                        .Chest({8, -12, -5})
                        .Head({6, -12, -6})
                        .Feeling(face::kSly);
  // One of two mirrored wiggles, for a side of 1 or -1. At 1 the right hand is raised by .22 and
  // the left lowered by .1, and at -1 they trade. The hips and the weight swing with the same
  // sign.
  const auto noodle = [](float side) {
    return kOnStage.Right(arm::kWaving.Moved({.04, .16 * side + .06, 0}))
        .Left(arm::kWaving.Moved({.04, -.16 * side + .06, 0}))
        .Shifted({.05 * side, -.05, 0})
        .Hips({0, 18 * side, 8 * side})
        .Head({-4, 0, 12 * side})
        .Feeling({Eyes::Squeezed, Mouth::Pant, .8f});
  };
  return Motion(kRest)
      .To(.3f, down)
      .Alternate(3, .27f, up, down)
      .Alternate(4, .19f, noodle(1), noodle(-1))
      .To(.35f, up.Feeling(face::kWinking), Timing::Snappy)
      .Hold(.6f)
      .To(.5f, kRest);
}

Motion Waddle() {
  // One step, for a side of 1 or -1. The sign picks which leg is lifted, .06 higher than the
  // planted one, and tilts the hips by 9 degrees while the chest and head lean back by 8 to keep
  // the balance.
  const auto step = [](float side) {
    const Arm wing{{.19, 1.09, .06}, {-.4, -1, -.3}, {-1, 0, 0}, {1, side * .7f, -.5}, grip::kFlat};
    const Leg planted{.at = {.11, .09, 0}, .turn = {0, 38, 0}};
    const Leg lifted{.at = {.13, .15, .02}, .turn = {-12, 38, 0}};
    const Pose pose = kOnStage.Arms(wing)
                          .Shifted({.04f * side, -.11, -.06})
                          .Hips({14, 0, 9 * side})
                          .Chest({16, 0, -8 * side})
                          .Head({-8, 12 * side, -8 * side})
                          .Feeling({Eyes::Wide, side > 0 ? Mouth::Kiss : Mouth::Oh, .8f, 0, 0, true});
    return side > 0 ? pose.Legs(planted, lifted) : pose.Legs(lifted, planted);
  };
  return Motion(kRest)
      .To(.35f, step(-1))
      .Alternate(7, .23f, step(1), step(-1))
      .To(.5f, kRest)
      .With([](float time, Pose& pose) { pose.facing.y -= 360 * Ramp(1.1f, 2.7f, time); });
}

Motion Hula() {
  const Arm far{{.37, 1.18, .22}, {1, .1, .6}, -kUp, {0, -1, -.4}, grip::kFlat};
  const Arm near{{.02, 1.03, .25}, {-1, 0, .1}, -kUp, {1, -.3, .2}, grip::kFlat};
  // A loop of 1.1 s that stays on the stage throughout, unlike Disco and Waddle, so the fade into
  // the state has to carry the step from the table.
  return Motion::Cycle(1.1f, [=](float phase) {
    const float sway = std::sin(phase * kTurn);
    Arm rippling = far.Moved({0, .04f * sway, 0});
    // The fingers follow the cosine and the hand the sine, a quarter of a cycle apart, which makes
    // the arm ripple like a wave instead of moving stiffly up and down.
    rippling.fingers.y = .6f * std::cos(phase * kTurn);
    return kOnStage.Left(rippling)
        .Right(near.Moved({0, -.02f * sway, 0}))
        .Shifted({.06f * sway, -.05, .03f * std::cos(phase * kTurn)})
        .Hips({0, 0, 11 * sway})
        .Chest({-2, 0, -4 * sway})
        .Head({-4, -6, 6 * sway})
        .Feeling(face::kJoyful);
  });
}

/// The bucket tips 1.3 s after this starts.
Motion Showered() {
  const Pose peering = kRest.Chest({-6, 0, 0}).Head({-24, -8, 0}).Feeling({Eyes::Up, Mouth::Oh, 1, .7f});
  const Pose ducking = kRest.Arms(arm::kFistReady)
                           .Shifted({0, -.08, 0})
                           .Shrug(1)
                           .Chest({8, 0, 0})
                           .Feeling({Eyes::Squeezed, Mouth::Grimace, .3f, 1});
  const Pose shaking = kRest.Arms(arm::kWaving).Shrug(.5f).Feeling({Eyes::Squeezed, Mouth::Laugh, .7f, .6f, 0, true});
  // The look up takes .5 s and is held for .75 s, so the duck starts at 1.25 s and is under way
  // when the bucket tips at 1.3 s. Changing either time breaks that match.
  return Motion(kRest)
      .To(.5f, peering)
      .Hold(.75f)
      .To(.2f, ducking, Timing::Rising)
      .Alternate(4, .15f, ducking.Head({8, -6, 5}), ducking.Head({8, -10, -5}))
      .Alternate(4, .15f, shaking.Head({0, 14, 6}), shaking.Head({0, -26, -6}))
      .To(.5f, kRest.Feeling(face::kJoyful));
}

/// Frames the other with both hands.
Motion Photograph() {
  const Pose aiming = kRest.Arms(arm::kStop.Moved({0, .04, .03}).With({{0, 0, 0, 0}, -1, 0}))
                          .Chest({2, 18, 0})
                          .Head({0, 20, 8})
                          .Feeling(face::kWinking);
  return Motion(kRest).To(.4f, aiming, Timing::Snappy).To(.8f, aiming.Head({0, 20, -4})).Hold(1.2f).Talk(.4f, 2.2f);
}

// Builds the set of states for one of the two. Motions that play once name the state that follows,
// such as Spin to Watch, Picked to Think and Point to Eager, while the waiting ones name none.
Repertoire Player(const Figure& figure, const std::string& who) {
  Repertoire moves(figure, who + "/TruthDare");
  const auto add = [&](const std::string& state, Motion motion, const std::string& next = {}) {
    // Flips the pose as a step on the motion itself, so the shared motions need no second version.
    // The motion is taken by value, so this changes only the copy that is added.
    if (figure.person == Person::Woman) motion.With([](float, Pose& pose) { pose = pose.Mirrored(); });
    moves.Add(state, motion, next, .3f);
  };
  add("Idle", Waiting(kRest));
  add("Eager", Waiting(kRest.Arms(arm::kOnHip).Head({0, 12, 2}).Feeling(face::kSly)));
  add("Think", Waiting(kRest.Left(arm::kUnderChin).Right(arm::kFolded).Head({-3, -8, 0}).Feeling(face::kThinking)));
  add("Speak", motion::Speak(kRest));
  add("Spin", Spin(), "Watch");
  add("Watch", Watch());
  add("Picked", Picked(), "Think");
  add("Point", Point(), "Eager");
  add("Confess", Confess(), "Idle");
  add("Cheeky", Cheeky(), "Idle");
  add("Swoon", Swoon(), "Idle");
  add("Laugh", motion::Giggle(kRest), "Idle");
  add("Slump", motion::Slump(kRest), "Idle");
  add("Cheer", motion::Cheer(), "Idle");
  add("Showered", Showered(), "Idle");
  // The two controllers differ here: only hers has Sulk, Disco, Waddle and Photograph, and only
  // his has Hula. Whatever asks for these states must ask the right one of the couple.
  if (figure.person == Person::Woman) {
    add("Sulk", motion::Sulk());
    add("Disco", Disco(), "Idle");
    add("Waddle", Waddle(), "Idle");
    add("Photograph", Photograph(), "Laugh");
  } else {
    add("Hula", Hula());
  }
  return moves.StartIn("Idle");
}

const Recipe kGirl("Controllers/Girl/TruthDare", [](Output& out) { Player(Woman(), "Girl").Save(out); });
const Recipe kBoy("Controllers/Boy/TruthDare", [](Output& out) { Player(Man(), "Boy").Save(out); });

}  // namespace
}  // namespace nayvo::bake
