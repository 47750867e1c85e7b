// Her father in his armchair, with the paper in his right hand. The couple sit off to his left.

#include "bake/animation/poses.h"
#include "bake/animation/repertoire.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

/// A hand on the edge of the paper, whose top is tipped away by `lean`.
Arm OnPaper(float height, float ahead, float lean) {
  return {{.23f, height, ahead}, {0, -lean, 1}, {-1, 0, 0}, {.6f, -1, -.3f}, grip::kPinch, Anchor::Floor, true};
}

const Pose kReading = stance::Seated()
                          .Chest({-3, 0, 0})
                          .Head({2, 6, 0})
                          .Arms(OnPaper(.82f, .33f, .25f))
                          .Feeling({Eyes::Down, Mouth::Smile, .2f});
// This must stay below kReading: it is copied from it, and the constants of one file are
// initialised in the order they are written.
const Pose kPeering = kReading.Arms(OnPaper(.66f, .3f, 1.3f))
                          .Chest({3, -14, 0})
                          .Head({-9, -35, 0})
                          .Feeling({Eyes::Narrow, Mouth::Flat, -.3f, -.7f, .7f});

Motion Read() {
  const Pose lineEnd = kReading.Head({3, 16, 2});
  // The slow turn of the head from 6 to 16 and the quick one back to 2 carry his eyes to the end
  // of a line and on to the next.
  return Motion(kReading)
      .To(1.1f, lineEnd)
      .To(.3f, kReading.Head({5, 2, 0}))
      .To(1, lineEnd.Feeling(face::kContent))
      .Alternate(2, .13f, lineEnd.Shrug(.6f).Feeling(face::kContent), lineEnd.Feeling(face::kContent))
      .Loop(.4f);
}

/// He holds his stare until the cone has gone.
Motion Look() { return Motion(kReading).To(.3f, kPeering, Timing::Snappy).Hold(1.4f).To(.4f, kReading); }

// He jumps by .07 and comes down with a fist raised. Unlike Look and Warn this does not end in
// kReading, as the recipe names no state to follow it.
Motion Scold() {
  const Pose fuming = kPeering.Left(arm::kFistRaised.Moved({0, -.08f, .06f}))
                          .Chest({6, -22, 0})
                          .Head({-8, -35, 4})
                          .Feeling(face::kFurious);
  // Each blow takes the fist .1 down and .08 ahead of `fuming`, while the head nods from -8 to -4.
  const Pose shaken = fuming.Left(arm::kFistRaised.Moved({0, -.18f, .14f})).Head({-4, -35, -4});
  return Motion(kPeering.Feeling(face::kSurprised))
      .To(.18f, kPeering.Shifted({0, .07f, 0}).Shrug(1).Feeling(face::kSurprised), Timing::Rising)
      .To(.3f, fuming, Timing::Falling)
      .Alternate(9, .17f, shaken, fuming)
      .Talk(.5f, 2.2f);
}

// Of the arms only the left is replaced, so the right hand keeps the grip on the paper that
// kPeering gives it. The motion ends in kReading, where `read` begins, so the return does not
// jump.
Motion Warn() {
  const Pose kindly = kPeering.Left(arm::kPalmUp).Head({-10, -33, 5}).Feeling(face::kCheerful);
  const Pose stern = kPeering.Left(arm::kPointing.Moved({.14f, 0, -.06f}));
  return Motion(kindly)
      .To(1, kindly.Head({-6, -37, -3}))
      .To(.35f, stern, Timing::Snappy)
      .Hold(1)
      .To(.5f, kReading)
      .Talk(.2f, 2.1f);
}

const Recipe kFather("Controllers/Father/Visit", [](Output& out) {
  Repertoire(Father(), "Father/Visit")
      .StartIn("read")
      .Add("read", Read())
      .Add("look", Look(), "read", .1f)
      .Add("angry", Scold(), "", .1f)
      .Add("warn", Warn(), "read", .35f)
      .Save(out);
});

}  // namespace
}  // namespace nayvo::bake
