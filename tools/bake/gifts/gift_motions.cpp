// The couple in the two games that are played on a present.

#include "bake/animation/poses.h"
#include "bake/animation/repertoire.h"
#include "bake/clips/everyday_motions.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

/// A palm turned up, with what it holds at `at`.
Arm Tray(Vec3 at, Vec3 fingers, Vec3 palm) {
  return {at, fingers, palm, {.6f, -1, -.3f}, grip::kFlat, Anchor::Floor, true};
}

const Pose kRest = stance::Easy();
// The idle, success and angry clips are built on this pose, so the present stays on the same palm
// from one to the next.
const Pose kShowing =
    kRest.Right(Tray({.07f, 1.1f, .29f}, {-.25f, -.42f, .85f}, {0, .9f, .45f})).Feeling(face::kCheerful);
// Get ends in this pose and Admire starts in it, so the two join without a jump. A change here
// reaches both.
const Pose kAdmiring =
    kShowing.Left(arm::kOnCheek).Head({7, 4, 7}).Feeling({Eyes::Down, Mouth::Grin, .7f, .2f, 0, true});

// Yawning is derived from drooping, so the left hand stays on the hip while the right covers the
// mouth. The steps add up to 2.75 s.
Motion Bored() {
  const Pose drooping = kRest.Left(arm::kOnHip).Chest({6, 0, 2}).Head({4, 8, -9}).Feeling(face::kBored);
  const Pose yawning = drooping.Right(arm::kOverMouth)
                           .Chest({-5, 0, 0})
                           .Head({-10, 0, 3})
                           .Shrug(.6f)
                           .Feeling({Eyes::Shut, Mouth::Ah, .6f, .6f});
  return Motion(kRest)
      .To(.5f, yawning)
      .Hold(.5f)
      .To(.55f, drooping)
      .To(1.2f, drooping.Head({2, -8, 8}))
      .Talk(1.1f, 2.2f);
}

/// His hand is there .4 s after this starts, and stays for two seconds.
Motion Get() {
  const Pose noticing = kRest.Arms(arm::kFistReady).Shrug(.7f).Head({3, 22, 0}).Feeling(face::kSurprised);
  const Pose taking = noticing.Shrug(0)
                          .Chest({8, 8, 0})
                          .Head({8, 14, 4})
                          .Right(Tray({.16f, 1.075f, .35f}, {-.1f, 0, 1}, kUp))
                          .Left(arm::kOnHeart)
                          .Feeling(face::kSmitten);
  // The message goes out after the first two steps, .35 + .5 = .85 s in, when her palm has reached
  // the taking pose. That falls within the time his hand is there, so new timings must keep it
  // between .4 and 2.4 s.
  return Motion(noticing)
      .To(.35f, noticing.Head({6, 26, 0}), Timing::Snappy)
      .To(.5f, taking)
      .Send("GetEnti")
      .To(.6f, kAdmiring, Timing::Snappy);
}

// A hop takes .2 + .22 + .18 = .6 s, so two hops and the closing wink last 1.6 s. Only the left
// arm changes, as the right one is holding the present.
Motion Celebrate() {
  const Pose glad = kShowing.Left(arm::kFistRaised).Head({-6, 0, -6}).Feeling(face::kJoyful);
  const Pose crouch = glad.Left(arm::kFistReady).Shifted({0, -.06f, 0}).Head({3, 0, 4});
  const Pose hop = glad.Placed({0, .11f, 0});
  Motion motion(kShowing);
  for (int i = 0; i < 2; ++i) motion.To(.2f, crouch).To(.22f, hop, Timing::Rising).To(.18f, glad, Timing::Falling);
  return motion.To(.4f, kShowing.Left(arm::kVictory).Head({-4, 0, 8}).Feeling(face::kWinking), Timing::Snappy);
}

Motion Fume() {
  const Pose cross = kShowing.Left(arm::kOnHip).Head({5, -6, -4}).Feeling(face::kCross);
  // The first leg is taken over from `cross` and keeps its stance, while the other foot is raised
  // to .21.
  const Pose lifted =
      cross.Shrug(.8f).Legs(cross.legs[0], {.at = {.1f, .21f, .07f}, .turn = {15, 15, 0}}).Feeling(face::kFurious);
  Motion motion(kShowing.Feeling(face::kSurprised));
  // The foot takes .28 s to rise and .12 s to come down, which makes it a stamp.
  for (int i = 0; i < 2; ++i) motion.To(.28f, lifted).To(.12f, cross.Shifted({0, -.02f, 0}), Timing::Falling);
  return motion.To(.5f, cross.Head({-6, -24, 3}).Feeling({Eyes::Shut, Mouth::Frown, -.6f, -.8f}), Timing::Snappy);
}

const Recipe kGift("Controllers/Gift", [](Output& out) {
  // Get names Admire as its follower. The clip names are plain strings, so renaming one means
  // changing the places that refer to it.
  Repertoire(Woman(), "Girl/Gift")
      .Include("Girl/Base")
      .Add("Bored", Bored())
      .Add("Get", Get(), "Admire")
      .Add("Admire", Motion(kAdmiring).To(.7f, kAdmiring.Head({5, -4, -5}).Feeling(face::kJoyful)).Loop(.7f))
      .Add("Idle", Motion(kShowing).Loop(3))
      .Add("Success", Celebrate())
      .Add("Angry", Fume())
      .Save(out);

  // His palm is at a height of 1.09 and hers in Get reaches 1.075. If one is moved, the other has
  // to follow for the hands to meet.
  const Pose offering = kRest.Chest({10, -14, 0})
                            .Head({2, 14, -6})
                            .Right(Tray({.06f, 1.09f, .42f}, {-.1f, 0, 1}, kUp))
                            .Left(arm::kBehindBack)
                            .Feeling(face::kCheerful);
  Repertoire(Man(), "Boy/Gift").StartIn("offer").Add("offer", Motion(offering).Loop(3)).Save(out);
});

}  // namespace
}  // namespace nayvo::bake
