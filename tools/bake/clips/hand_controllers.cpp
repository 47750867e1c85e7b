/*
 * Bakes the moves for models of arms alone: a full set for one figure, and just the pressing of a
 * button for the other. Each recipe takes the Lowered pose of its own figure and swaps in arms
 * made by Hand, whose places are measured from the eyes. Both then go through AddPressing, so
 * "point" and "start" have the same names, timing and arm targets in each set.
 */
#include "bake/animation/repertoire.h"
#include "bake/clips/first_person.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

using first_person::Hand;
using first_person::Lowered;

/// A finger ready over a button, which "start" presses three times.
void AddPressing(Repertoire& moves, const Pose& lowered) {
  const Arm ready = Hand({.06f, -.2f, .33f}, {-.1f, .1f, 1}, -kUp, grip::kPointing);
  // The wrist sinks only 1 cm and goes 5 mm forward. Most of the press comes from the fingers,
  // whose slope turns from .1 up to .4 down.
  const Arm pressing = Hand({.06f, -.21f, .335f}, {-.1f, -.4f, 1}, -kUp, grip::kPointing);
  // "start" ends on the ready arm, which is the pose that "point" holds, so the hand doesn't jump
  // between them. It lasts .1 + 3 * 2 * .1 = .7 s.
  moves.Add("point", Motion(lowered.Right(ready)).Loop(3))
      .Add("start",
           Motion(lowered.Right(ready)).Hold(.1f).Alternate(3, .1f, lowered.Right(pressing), lowered.Right(ready)),
           "point");
}

const Recipe kHis("Controllers/Hands/Boy", [](Output& out) {
  const Pose lowered = Lowered(Man());
  const Pose covering = lowered.Arms(Hand({.05f, -.075f, .17f}, {-.14f, 1, 0}, -kForward, grip::kFlat));
  // A stop on the way, used in both directions: the hands are 17 cm to the side here and 5 cm when
  // covering, so they close in from the sides and leave the same way.
  const Pose parted = lowered.Arms(Hand({.17f, -.12f, .22f}, {.2f, 1, .2f}, {-.6f, 0, -1}, grip::kOpen));
  const Arm thumbUp = Hand({.085f, -.15f, .33f}, {-.6f, .1f, 1}, {-1, 0, -.6f}, grip::kThumbUp);
  const Arm wagRight = Hand({.085f, -.2f, .35f}, {.35f, 1, .2f}, kForward, grip::kOpen);
  const Arm wagLeft = Hand({.02f, -.2f, .34f}, {-.45f, 1, .2f}, kForward, grip::kOpen);
  const Pose offering = lowered.Right(Hand({.05f, -.21f, .35f}, {-.15f, .05f, 1}, kUp, grip::kRelaxed));

  Repertoire moves(Man(), "Hands/Boy");
  // "Blind" names no next state and ends on the covering pose, which is where "Blind_end" begins.
  // "offer" and "shouhui" share the offering pose in the same way. Change such a pose for both or
  // the hands will jump.
  moves.StartIn("idle")
      .Add("idle", Motion(lowered).Loop(3))
      .Add("Blind", Motion(lowered).To(.3f, parted, Timing::Rising).To(.2f, covering))
      .Add("Blind_end", Motion(covering).To(.25f, parted).To(.35f, lowered, Timing::Falling), "idle")
      .Add("Yes",
           Motion(lowered)
               .To(.35f, lowered.Right(thumbUp), Timing::Snappy)
               .Alternate(2, .15f, lowered.Right(thumbUp.Moved({0, -.025f, .02f})), lowered.Right(thumbUp))
               .To(.4f, lowered),
           "idle")
      .Add("No",
           Motion(lowered)
               .To(.3f, lowered.Right(wagRight), Timing::Rising)
               .Alternate(2, .17f, lowered.Right(wagLeft), lowered.Right(wagRight))
               .To(.4f, lowered),
           "idle")
      .Add("offer", Motion(offering).Loop(3))
      .Add("shouhui", Motion(offering).To(.6f, lowered, Timing::Snappy), "idle");
  AddPressing(moves, lowered);
  moves.Save(out);
});

const Recipe kHers("Controllers/Hands/Girl", [](Output& out) {
  Repertoire moves(Woman(), "Hands/Girl");
  // No "idle" is added for her, so the set starts in "point", which AddPressing supplies.
  AddPressing(moves, Lowered(Woman()));
  moves.StartIn("point").Save(out);
});

}  // namespace
}  // namespace nayvo::bake
