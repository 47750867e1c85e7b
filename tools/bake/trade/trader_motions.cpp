// The couple before and after a deal.

#include "bake/animation/repertoire.h"
#include "bake/clips/everyday_motions.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

const Pose kRest = stance::Easy();

/// She rubs her hands, and invites him to the table.
Motion Challenge() {
  const Pose scheming = kRest.Chest({5, 0, 0}).Head({2, 8, -5}).Feeling(face::kSly);
  const Arm ahead = arm::kTogether.Moved({0, .012f, .025f}), back = arm::kTogether.Moved({0, -.012f, -.01f});
  const Pose inviting = kRest.Right(arm::kPalmUp).Left(arm::kOnHip).Head({-4, 0, 7}).Feeling(face::kWinking);
  return Motion(scheming.Arms(arm::kTogether))
      .Alternate(3, .12f, scheming.Right(ahead).Left(back), scheming.Right(back).Left(ahead))
      .To(.4f, inviting, Timing::Snappy)
      .Hold(1)
      .To(.5f, kRest);
}

/// A dance that lasts, since the camera takes a second to come round.
Motion Gloat() {
  const Pose right = kRest.Right(arm::kVictory.Moved({.04f, .06f, 0}))
                         .Left(arm::kThumbUp)
                         .Chest({-3, 0, 5})
                         .Head({-8, 0, 7})
                         .Feeling(face::kJoyful);
  const Pose dip = Pose().Shifted({0, -.06f, 0}).Arms(arm::kFistReady).Feeling(face::kJoyful);
  return Motion(dip)
      .To(.24f, right, Timing::Rising)
      .To(.22f, dip)
      .To(.24f, right.Mirrored(), Timing::Rising)
      .Loop(.22f);
}

/// Stares at the table, and claps both hands to the cheeks.
Motion Regret() {
  const Pose aghast = kRest.Arms(arm::kOnCheek).Shrug(.7f).Head({-2, 0, 0}).Feeling({Eyes::Wide, Mouth::Wail, .8f, 1});
  const Pose groaning = aghast.Feeling({Eyes::Squeezed, Mouth::Wavy, .2f, 1});
  return Motion(aghast).Hold(.5f).Alternate(2, .3f, groaning.Head({0, 14, 7}), groaning.Head({0, -14, -7})).Loop(.3f);
}

const Recipe kTraders("Controllers/Trade", [](Output& out) {
  Repertoire(Woman(), "Girl/Trade")
      .Include("Girl/Base")
      .Add("Begin", Challenge(), "idle")
      .Add("Success", Gloat())
      .Add("Lose", Regret())
      .Save(out);
  Repertoire(Man(), "Boy/Trade").Include("Boy/Base").Add("Success", Gloat()).Add("Lose", Regret()).Save(out);
});

}  // namespace
}  // namespace nayvo::bake
