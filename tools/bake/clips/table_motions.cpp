/*
 * Builds the moves of a yes/no game played over a plate and adds them to a Repertoire under the
 * names that its states go by. Each builder returns a Motion made from a few shared poses, so that
 * one move can begin where another leaves off: the hidden eyes lead to the reveal, and the answers
 * start from a common deciding pose. AddTableStates puts the moves together, choosing some by the
 * person, and then ties the results to triggers. Several durations are sums that must agree with
 * the game or with a loop, so change them together.
 */
#include "bake/clips/table_motions.h"

#include "bake/clips/everyday_motions.h"

namespace nayvo::bake {
namespace {

// Has to stay first: the poses below are built from it at start-up, in the order they are written.
const Pose kRest = stance::Easy();
const Pose kHiding = kRest.Arms(arm::kOverEye).Head({4, 0, 4}).Feeling({Eyes::Shut, Mouth::Smile, .4f});
/// Eyes still shut, and the answer about to come.
const Pose kDeciding = kRest.Arms(arm::kFistReady.Moved({-.03f, -.03f, 0})).Feeling(face::kAsleep);

// Rocks the head to both sides of the given pose. Half the time goes on the way over and half on
// the loop back, so one round takes the given seconds. With kHiding, whose head is at (4, 0, 4),
// it goes from (4, 2, 8) to (4, -2, 0) in 1.2 s and returns in 1.2 s.
Motion Swaying(const Pose& pose, float seconds) {
  const Vec3 roll(0, 2, 4);
  return Motion(pose.Head(pose.head + roll))
      .To(seconds / 2, pose.Head(pose.head - roll).Chest(pose.chest - roll * .4f))
      .Loop(seconds / 2);
}

Motion OpenEyes() {
  const Pose peekaboo =
      kRest.Arms(arm::kWaving.Moved({-.05f, .03f, 0})).Head({-3, 0, -4}).Feeling({Eyes::Wide, Mouth::Grin, 1});
  // Begins at kHiding, round which "CLOSE_EYES" sways, and ends at rest because "idle" comes next.
  return Motion(kHiding).To(.4f, peekaboo, Timing::Snappy).Hold(.3f).To(.5f, kRest);
}

Motion SayYes() {
  const Pose up =
      kRest.Right(arm::kThumbUp).Left(arm::kOnHip).Head({-8, 0, 3}).Feeling({Eyes::Shut, Mouth::Laugh, .7f});
  // Made from the raised pose, so the nod changes just the thumbs, chest and head. The head's
  // pitch runs from -8 to 14.
  const Pose down = up.Right(arm::kThumbUp.Moved({0, -.03f, .02f})).Chest({5, 2, -2}).Head({14, 0, 3});
  // The eyes stay shut to the last pose. They open in LookAtPlate, which starts from the same
  // deciding arms with a surprised face.
  return Motion(kDeciding)
      .To(.3f, up, Timing::Snappy)
      .Alternate(2, .2f, down, up)
      .To(.4f, up.Head({0, 0, 6}).Feeling(face::kAsleep));
}

Motion SayNo() {
  const Pose refusing = kRest.Arms(arm::kStop).Chest({-5, 0, 0}).Feeling({Eyes::Shut, Mouth::Oh, -.2f, -.5f});
  // An arm's x counts outwards from its own side, so opposite signs carry both hands the same way,
  // against the turn of a mirrored pair.
  const Pose right =
      refusing.Right(arm::kStop.Moved({.04f, 0, 0})).Left(arm::kStop.Moved({-.04f, 0, 0})).Head({0, -20, -3});
  // Reuses the arms of the first side, so a new offset there reaches both sides. The head's turn
  // and tilt have to be negated by hand.
  const Pose left = refusing.Right(right.arms[1]).Left(right.arms[0]).Head({0, 20, 3});
  return Motion(kDeciding)
      .To(.3f, right)
      .Alternate(2, .2f, left, right)
      .To(.4f, refusing.Head({-3, 0, 5}).Feeling({Eyes::Shut, Mouth::Flat}));
}

Motion LookAtPlate() {
  // The body goes back 2.5 cm while the chest and head bend forward, which makes up for some of
  // the lean over the table.
  const Pose peering = kRest.Shifted({0, 0, -.025f})
                           .Chest({13, 0, 0})
                           .Head({15, 0, 3})
                           .Arms(arm::kClasped.Moved({0, .07f, 0}))
                           .Feeling({Eyes::Down, Mouth::Oh, .8f});
  return Motion(kDeciding.Feeling(face::kSurprised))
      .To(.45f, peering, Timing::Snappy)
      .To(.9f, peering.Head({15, 6, -6}).Feeling({Eyes::Down, Mouth::Smile, .4f}));
}

/// The game puts the food in the hand after .44 s and takes it away after 1 s.
Motion Eat(const Face& eager, const Pose& verdict) {
  // Measured from the floor, as the plate is, so the bend of the chest doesn't carry the hand off
  // it. At .99 high and .36 forward it is 4 cm above the plate's middle.
  const Arm taking{
      {.02f, .99f, .36f}, {-.3f, -.35f, 1}, {-.3f, -1, -.3f}, {1, 0, -.3f}, grip::kCupped, Anchor::Floor, true};
  // While reaching, the eyes are on the plate and only the mouth and brows come from the eager
  // face. The bite does the reverse with the mouth, which has to be open, and takes the eager
  // eyes.
  const Pose reaching = kRest.Chest({16, -10, 0})
                            .Head({14, 0, 0})
                            .Right(taking)
                            .Left(arm::kOnTummy)
                            .Feeling({Eyes::Down, eager.mouth, eager.browLift, eager.browTilt});
  const Pose biting = reaching.Chest({3, -3, 0})
                          .Head({-3, 0, 0})
                          .Right(arm::kFeeding.Moved({0, 0, .03f}))
                          .Feeling({eager.eyes, Mouth::Ah, eager.browLift, eager.browTilt});
  // The hand arrives at .4 s and waits until .46, so it is still when the food appears at .44. The
  // next .38 and .16 s bring it to the mouth at exactly 1 s, when the food goes. The verdict is
  // reached at 1.45 and its two rounds of .5 s end at 2.45, as does the chewing.
  return Motion(kRest)
      .To(.4f, reaching)
      .Hold(.06f)
      .To(.38f, biting)
      .To(.16f, biting.Right(arm::kFeeding).Head({4, 0, 0}))
      .To(.45f, verdict)
      .Alternate(2, .25f, verdict.Head(verdict.head + Vec3(4, 0, -5)), verdict)
      .Chew(1, 2.45f);
}

Motion Retch() {
  const Pose holding = kRest.Right(arm::kOverMouth)
                           .Left(arm::kOnTummy)
                           .Shrug(.9f)
                           .Chest({-4, 0, 0})
                           .Feeling({Eyes::Wide, Mouth::Wavy, .8f, 1});
  // Bends forward and also turns, 14 at the chest and 24 at the head, so that the face isn't
  // straight over the plate.
  const Pose heaving = kRest.Shifted({0, -.025f, -.04f})
                           .Arms(arm::kOnTummy)
                           .Chest({19, 14, 0})
                           .Head({6, 24, 0})
                           .Feeling(face::kDisgusted);
  return Motion(holding)
      .To(.3f, holding.Chest({-8, 0, 0}).Head({-7, 0, 0}))
      .To(.2f, heaving, Timing::Falling)
      .Alternate(5, .25f, heaving.Shrug(.8f).Chest({12, 12, 0}).Head({0, 20, 4}), heaving)
      .To(.6f, heaving.Chest({6, 0, 0}).Head({2, 0, 9}).Feeling({Eyes::Half, Mouth::Wavy, 0, 1}));
}

Motion Burn() {
  const Arm fanUp{{.19f, 1.29f, .17f}, {-.1f, 1, .4f}, {-1, 0, -.5f}, {.6f, -1, 0}, grip::kOpen};
  const Arm fanDown{{.17f, 1.25f, .19f}, {-1, .6f, .2f}, {-.5f, -1, -.3f}, {.8f, -1, 0}, grip::kOpen};
  const Pose hop = Pose()
                       .Shifted({.015f, -.012f, 0})
                       .Legs({}, {.at = {.09f, .17f, -.04f}, .turn = {25, 7, 0}})
                       .Chest({-3, 0, -3})
                       .Feeling(face::kBurning);
  // One hand is up while the other is down. Mirroring this pose swaps the hands and the lifted
  // foot together, which makes each beat a hop as well as a fan.
  const Pose right = hop.Right(fanUp).Left(fanDown);
  return Motion(right)
      .To(.17f, right.Mirrored())
      .Alternate(3, .17f, right, right.Mirrored())
      .Loop(.17f)
      .With([](float time, Pose& pose) {
        // The period is the length of the whole loop: 1 + 3 * 2 + 1 = 8 beats of .17 s make 1.36
        // s. The sine is then 0 at both ends and the head passes the seam smoothly. A change to
        // the beat or the count needs a new period here. The head is set outright, so head angles
        // in the poses above have no effect.
        const float sweep = std::sin(time / 1.36f * 2 * kPi);
        pose.head = {-8, 22 * sweep, 0};
        if (sweep < 0) pose.face.eyes = Eyes::Squeezed;
      });
}

Motion Delight(Person person) {
  const bool woman = person == Person::Woman;
  const Pose glad = kRest.Arms(woman ? arm::kOnCheek : arm::kThumbUp).Feeling(woman ? face::kSmitten : face::kJoyful);
  const Pose right = glad.Shifted({.01f, -.012f, 0}).Chest({0, 5, -6}).Head({-3, 5, -11});
  // The joyful face is a change for the woman, who is smitten on the other side. The man wears it
  // on both.
  const Pose left =
      glad.Shifted({-.04f, -.012f, 0}).Hips({0, 3, -3}).Chest({0, -5, 6}).Head({-3, -5, 11}).Feeling(face::kJoyful);
  return Motion(kRest)
      .To(.4f, right, Timing::Snappy)
      .Hold(.3f)
      .Alternate(2, .42f, left, right)
      .To(.6f, kRest.Feeling(face::kContent));
}

}  // namespace

// Several states name "idle" as the one to follow, but it isn't added here, so the repertoire
// passed in needs one of its own.
void AddTableStates(Repertoire& moves, Person person) {
  const Pose savouring = kRest.Right(arm::kOnCheek).Left(arm::kOnTummy).Head({-3, 0, -7}).Feeling(face::kContent);
  const Pose doubting =
      kRest.Arms(arm::kFistReady).Shrug(.7f).Head({2, 5, 5}).Feeling({Eyes::Squeezed, Mouth::Flat, -.3f, .8f});
  const Pose pleading =
      kRest.Arms(arm::kTogether).Chest({5, 0, 0}).Head({-2, 0, 6}).Feeling({Eyes::Teary, Mouth::Smile, .6f, 1});
  const Pose innocent = kRest.Arms(arm::kBehindBack).Head({-3, -5, 2}).Feeling(face::kNervous);
  const Pose scheming =
      kRest.Right(arm::kUnderChin).Left(arm::kOnHip).Chest({4, 5, 0}).Head({6, 6, -3}).Feeling(face::kSly);

  moves.Add("CLOSE_EYES", Swaying(kHiding, 2.4f), "", .45f)
      .Add("OPEN_EYES", OpenEyes(), "idle")
      .Add("choise_yes", SayYes(), "", .25f)
      .Add("choise_no", SayNo(), "", .25f)
      .Add("lookTarget", LookAtPlate())
      .Add("eatDelicious", Eat(face::kJoyful, savouring))
      .Add("eatUnpalatable", Eat(face::kCrying, doubting))
      .Add("vomit", Retch())
      .Add("pepper", Burn())
      .Add("angry", person == Person::Woman ? motion::Cry() : motion::Sulk(), "", .35f)
      .Add("happy", Delight(person), "idle")
      .Add("please", Swaying(pleading, 1.6f), "", .35f)
      .Add("good", Swaying(innocent, 2), "", .4f)
      .Add("bad", Swaying(scheming, 2), "", .4f)
      .Add("Success1", motion::Cheer(), "idle")
      .Add("Success2", motion::Giggle(), "idle")
      .Add("Lose1", motion::Slump())
      .Add("Lose2", motion::Cry(), "", .35f);
  // These triggers don't say how the round went. Each is tied to two states, and selectOk picks
  // the winning or the losing one.
  for (const std::string trigger : {"selectOver", "jisuan1"}) {
    moves.On(trigger, "Success1", {{"selectOk", true}}).On(trigger, "Lose1", {{"selectOk", false}});
  }
  moves.On("jisuan2", "Success2", {{"selectOk", true}}).On("jisuan2", "Lose2", {{"selectOk", false}});
}

}  // namespace nayvo::bake
