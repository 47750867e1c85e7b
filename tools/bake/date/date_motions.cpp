// Her invitation at home, and the two of them at the café table.

#include "bake/animation/poses.h"
#include "bake/animation/repertoire.h"
#include "bake/clips/everyday_motions.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

// Shared by the end of the invitation and the start of "hope", so that one runs into the other
// without a jump.
const Pose kHoping = stance::Easy()
                         .Arms(arm::kTogether)
                         .Chest({4, 0, 0})
                         .Head({-3, 0, 7})
                         .Feeling({Eyes::Teary, Mouth::Smile, .7f, .8f, 0, true});

Motion Invite() {
  const Pose shy = stance::Easy().Arms(arm::kBehindBack).Head({8, -10, -6}).Feeling(face::kShy);
  const Pose asking = stance::Easy().Right(arm::kPalmUp).Left(arm::kOnHeart).Head({-3, 4, 6}).Feeling(face::kCheerful);
  // The asking pose is reached at .5 + 2 * .4 + .4 = 1.7 s and held until 2.9. The talking starts
  // at 1.5, just before the hand is out, and stops as the hold ends.
  return Motion(stance::Easy())
      .To(.5f, shy)
      .Alternate(1, .4f, shy.Chest({0, 12, 3}), shy.Chest({0, -12, -3}))
      .To(.4f, asking, Timing::Snappy)
      .Hold(1.2f)
      .To(.4f, kHoping)
      .Talk(1.5f, 2.9f);
}

// Measured from the floor because the table doesn't move with the body. The wrist is 3.5 cm above
// the table top at .7.
const Arm kOnTable{{.12f, .735f, .23f}, {-.45f, 0, 1}, -kUp, {.35f, -1, -.4f}, grip::kRelaxed, Anchor::Floor};

/// As she sits, with him on her right. His poses are the mirror image.
const Pose kListening =
    stance::Seated().Arms(kOnTable).Chest({6, 4, -2}).Head({0, 12, -5}).Feeling({Eyes::Right, Mouth::Smile, .2f});

// Poses are written as for the woman, and the man gets them mirrored. The eyes are worked out
// beforehand and set again afterwards, so the result doesn't rest on what Mirrored does to them.
// Only a glance to the right is swapped, so write a look at the partner as Eyes::Right.
Pose AsSeatedBy(Person person, Pose pose) {
  if (person == Person::Woman) return pose;
  const Eyes eyes = pose.face.eyes == Eyes::Right ? Eyes::Left : pose.face.eyes;
  pose = pose.Mirrored();
  pose.face.eyes = eyes;
  return pose;
}

Motion Listen(Person person) {
  const Pose rest = AsSeatedBy(person, kListening);
  const Pose fond = AsSeatedBy(
      person, kListening.Left(arm::kOnCheek).Head({2, 8, 6}).Feeling({Eyes::Right, Mouth::Smile, .4f, .3f, 0, true}));
  // One round takes 1.4 + .7 + 2 + .3 + .6 + .8 = 5.8 s, the last part being the way back to the
  // resting pose.
  return Motion(rest).Hold(1.4f).To(.7f, fond).Hold(2).To(.3f, fond.Feeling(face::kContent)).Hold(.6f).Loop(.8f);
}

/// Gestures between two poses while talking.
Motion Say(Person person, const Pose& first, const Pose& second) {
  const Pose a = AsSeatedBy(person, first), b = AsSeatedBy(person, second);
  // Takes .4 + 2 * 2 * .52 = 2.48 s, and the mouth stops a little earlier, at 2.3.
  return Motion(AsSeatedBy(person, kListening))
      .To(.4f, a, Timing::Snappy)
      .Alternate(2, .52f, b, a)
      .Talk(person == Person::Woman ? .45f : .7f, 2.3f);
}

Motion Chat(Person person) {
  const Pose open =
      kListening.Left(arm::kPalmUp.Moved({-.06f, .1f, 0})).Head({-4, 14, 3}).Feeling({Eyes::Right, Mouth::Grin, .6f});
  // Both poses are handed over as for the woman. Say does the mirroring, and doing it here too
  // would undo it.
  return Say(person, open, open.Left(arm::kPalmUp.Moved({-.1f, .14f, .03f})).Head({2, 10, -5}));
}

const Recipe kDate("Controllers/Date", [](Output& out) {
  // "idle" isn't added in this set, though it is the start and two states return to it. It has to
  // come from the included "Girl/Home".
  Repertoire(Woman(), "Girl/Plot")
      .Include("Girl/Home")
      .StartIn("idle")
      .Add("invite", Invite(), "hope")
      .Add("hope", Motion(kHoping).To(.8f, kHoping.Chest({4, 5, 3}).Head({-3, 4, -6})).Loop(.8f))
      .Add("overjoyed", motion::Cheer(), "idle")
      .Add("letDown", motion::Sulk(), "idle")
      .Save(out);

  const Pose glad = kListening.Arms(arm::kOnCheek).Chest({2, 6, -5}).Head({-5, 10, -9}).Feeling(face::kSmitten);
  const Pose cross =
      kListening.Arms(arm::kFolded.Moved({0, .03f, 0})).Chest({-4, -6, 3}).Head({3, 12, 5}).Feeling(face::kCross);
  // The plain "speak" follows the two with conditions, leaving "chat" for when neither glad nor
  // cross is set.
  Repertoire(Woman(), "Girl/Date")
      .StartIn("idle")
      .Add("idle", Listen(Person::Woman), "", .4f)
      .Add("chat", Chat(Person::Woman))
      .Add("beam", Say(Person::Woman, glad, glad.Head({-3, 8, 6}).Feeling(face::kJoyful)))
      .Add("pout", Say(Person::Woman, cross, cross.Head({-5, -16, 2})))
      .On("speak", "beam", {{"glad", true}})
      .On("speak", "pout", {{"cross", true}})
      .On("speak", "chat")
      .Save(out);
  Repertoire(Man(), "Boy/Date")
      .StartIn("idle")
      .Add("idle", Listen(Person::Man), "", .4f)
      .Add("speak", Chat(Person::Man))
      .Save(out);
});

}  // namespace
}  // namespace nayvo::bake
