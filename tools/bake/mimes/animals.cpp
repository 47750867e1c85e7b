/*
 * Builds four looping charades from key poses. A function derives its poses from a base pose
 * through chained calls that hand back changed copies, then strings them together in a Motion with
 * a time in seconds for each step. Shifted adds to the shift that a pose already has, while Hips,
 * Chest and Head replace the old angles, so a derived pose repeats the angles it wants to keep.
 * Limbs are measured outwards from her middle, so one description can serve both sides, and
 * Mirrored() supplies the other half of a waddle or a stamp.
 */
#include "bake/mimes/animals.h"

#include "bake/animation/poses.h"
#include "bake/kit/curves.h"

namespace nayvo::bake::mime {

/// With no arms to speak of she wriggles up out of the ground and peers about. Then her hand inches along a twig.
Motion Worm() {
  const Arm pinned{{.19f, .87f, .02f}, {-.1f, -1, 0}, -kRight, {.2f, 0, -1}, grip::kFlat, Anchor::Hips};
  const Leg joined{.at = {.05f, .09f, 0}, .turn = {0, 2, 0}, .knee = {-.05f, 0, 1}};
  const Pose straight = Pose().Arms(pinned).Legs(joined, joined).Shrug(.8f);
  const Pose buried = straight.Shifted({0, -.33f, -.1f})
                          .Hips({8, 0, 0})
                          .Chest({12, 0, 0})
                          .Feeling({Eyes::Squeezed, Mouth::Wavy, .3f, .4f});
  const Pose surfaced = straight.Shifted({0, -.03f, 0}).Head({-8, 0, 0}).Feeling(face::kJoyful);
  // `side` is 1 or -1 and flips only the turn and the tilt. The head goes from {-4, 32, -12} to
  // {-4, -32, 12}, while the nod stays the same.
  const auto peering = [&](float side) {
    return straight.Chest({4, 10 * side, -9 * side})
        .Head({-4, 32 * side, -12 * side})
        .Feeling({Eyes::Wide, Mouth::Oh, .9f});
  };
  // `hump` is 0 for a stretched hand and 1 for an arched one. At 1 the hand rises from 1.16 to
  // 1.27, the fingers point down and the grip changes to cupped.
  const auto inching = [&](float along, float hump) {
    const Arm hand{{along, 1.16f + .11f * hump, .2f},
                   {1, -1.6f * hump, 0},
                   {-hump, -1, 0},
                   {0, -1, -.4f},
                   hump > 0 ? grip::kCupped : grip::kFlat};
    return stance::Easy().Left(arm::kOnHip).Right(hand).Head({6, 26, -8}).Feeling({Eyes::Right, Mouth::Smile, .6f});
  };

  Motion motion(buried);
  motion.To(1.8f, surfaced).Hold(.9f);
  // Read before the later steps are added, so this is the moment at which the wriggling must be
  // over: 1.8 + .9 = 2.7 seconds. A change to either time carries over to the wave below.
  const float surfacedAt = motion.Duration();
  motion.To(.25f, peering(1), Timing::Snappy).Hold(.25f).To(.25f, peering(-1), Timing::Snappy).Hold(.25f);
  motion.To(.4f, inching(.24f, 0));
  // The hand advances .07 while it arches and then flattens on the same spot, as a caterpillar
  // does. Three rounds take it from .24 to .45.
  for (const float along : {.31f, .38f, .45f}) motion.To(.22f, inching(along, 1)).To(.22f, inching(along, 0));
  motion.To(.3f, surfaced).Loop(.45f);
  // A wave runs up her from the knees to the head.
  return motion.With([=](float time, Pose& pose) {
    constexpr float kWaveSeconds = .75f;
    // The second ramp has its edges reversed, so it falls to zero over the last .3 seconds before
    // surfacedAt. The first one starts from zero, which keeps the wave from jumping where the loop
    // begins again. After surfacedAt the peering and the hand are left alone.
    const float strength = Ramp(0, .25f, time) * Ramp(surfacedAt, surfacedAt - .3f, time);
    // `lag` counts in waves, not in seconds. The head lags by .36, so it follows the sideways
    // shift by .36 * .75 = .27 seconds, and that delay is what makes the wave travel upwards.
    const auto wave = [&](float lag) { return strength * std::sin((time / kWaveSeconds - lag) * kTurn); };
    // These lines add to the keyed pose instead of setting it, so the climb out of the ground goes
    // on beneath the wave.
    pose.shift.x += .11f * wave(0);
    pose.hips.z += 10 * wave(.05f);
    pose.chest.z += 30 * wave(.12f);
    pose.head.z += 36 * wave(.36f);
  });
}

/// She waddles in a squat with flat, splayed feet and her tail out, and quacks with her hands for a bill.
Motion Duck() {
  const Arm wing{{.24f, .93f, -.24f}, {.5f, .3f, -1}, -kUp, {.3f, 1, -1}, grip::kOpen};
  const Leg flat{.at = {.11f, .09f, .02f}, .turn = {0, 40, 0}};
  const Leg lifted{.at = {.15f, .18f, .09f}, .turn = {-22, 42, 0}};
  const Pose squat = Pose()
                         .Shifted({0, -.31f, -.14f})
                         .Hips({34, 0, 0})
                         .Chest({16, 0, 0})
                         .Head({-12, 0, 0})
                         .Legs(flat, flat)
                         .Arms(wing)
                         .Feeling({Eyes::Open, Mouth::Kiss, .7f});
  // The weight moves .06 over the foot that stays flat while the other one is lifted. The mirrored
  // pose moves it back the other way.
  const Pose waddle =
      squat.Shifted({.06f, .03f, 0}).Legs(flat, lifted).Hips({34, 14, -10}).Chest({16, 0, -13}).Head({-12, 0, -10});
  // A positive `gape` spreads the two hands and a slightly negative one lets the fingertips meet.
  // At .9 the fingers slope by about 42 degrees up and down, and the head tips from -9 to -19.
  // Each palm vector uses the same `gape`, which keeps it at a right angle to its fingers.
  const auto bill = [&](float gape) {
    const Arm upper{{.015f, 1.39f, .21f}, {-.1f, gape, 1}, {0, -1, gape}, {1, -.8f, 0}, grip::kFlat, Anchor::Head};
    const Arm lower{{.015f, 1.335f, .21f}, {-.1f, -gape, 1}, {0, 1, gape}, {.2f, -1, 0}, grip::kFlat, Anchor::Head};
    return squat.Right(upper)
        .Left(lower)
        .Chest({6, 10, 0})
        .Head({-10 - gape * 10, 14, 0})
        .Feeling({gape > 0 ? Eyes::Wide : Eyes::Open, Mouth::Kiss, .9f});
  };
  const Pose wag = squat.Shifted({0, .03f, -.03f}).Feeling({Eyes::Happy, Mouth::Kiss, .5f});
  // Alternate goes to its first pose and then to its second, so the first must differ from the
  // pose before it, or she would stand still for a beat. The bill is already shut when the quacks
  // begin, so they start with the open one.
  return Motion(waddle)
      .To(.28f, waddle.Mirrored())
      .Alternate(2, .28f, waddle, waddle.Mirrored())
      .To(.3f, bill(-.1f))
      .Alternate(4, .18f, bill(.9f), bill(-.1f))
      .To(.3f, wag)
      .Alternate(3, .1f, wag.Hips({40, 20, 0}), wag.Hips({40, -20, 0}))
      .Loop(.25f);
}

/// A giant: she drums on her chest, roars, and then hangs from a spire to swat at aeroplanes.
Motion Gorilla() {
  constexpr Face kRoaring{Eyes::Narrow, Mouth::Wail, -.9f, -1};
  const Leg planted{.at = {.25f, .09f, 0}, .turn = {0, 32, 0}};
  const Leg raised{.at = {.3f, .27f, .06f}, .turn = {0, 35, 0}};
  const Arm striking{{.13f, 1.14f, .15f}, {-.8f, .7f, 0}, {0, 0, -1}, {1, -.4f, 0}, grip::kFist};
  const Arm swung{{.35f, 1.33f, .17f}, {-.2f, 1, .3f}, {-.7f, 0, -.6f}, {1, -.2f, -.3f}, grip::kFist};
  const Arm flexed{{.36f, 1.47f, .05f}, {-.2f, 1, 0}, {-1, 0, .3f}, {1, -.6f, 0}, grip::kFist};
  const Arm heavy{{.34f, .92f, .16f}, {-.4f, -1, .2f}, {0, 0, -1}, {1, .3f, -.3f}, grip::kFist};
  const Pose proud = Pose()
                         .Shifted({0, -.13f, -.02f})
                         .Legs(planted, planted)
                         .Chest({-9, 0, 0})
                         .Head({-15, 0, 0})
                         .Shrug(.6f)
                         .Feeling(kRoaring);
  // One fist is on the chest while the other is swung out. Mirroring the pose swaps the fists and
  // the twist of the chest, so two poses are enough for the whole drumming.
  const Pose beat = proud.Right(striking).Left(swung).Chest({-9, -7, 2});
  const Pose roar = proud.Shifted({0, .05f, 0}).Arms(flexed).Head({-22, 0, 0});
  const Pose hunched = proud.Shifted({0, -.08f, -.08f})
                           .Hips({25, 0, 0})
                           .Chest({28, 0, 0})
                           .Head({-12, 0, 0})
                           .Arms(heavy)
                           .Feeling(face::kFurious);
  // The shift of -.1 puts her weight over the planted leg before the other one goes up. The next
  // step falls to `hunched`, which has both feet down, in .15 seconds against .35 for the lift.
  const Pose stamp = hunched.Shifted({-.1f, .07f, 0}).Legs(raised, planted).Chest({22, 0, 12});
  // Both swats are built on this pose and replace just the right arm and, on the way down, the
  // face. The left fist therefore keeps its hold without sliding.
  const Pose clinging = proud.Left({{.36f, 1.6f, .08f}, {.3f, 1, 0}, kForward, {1, -.5f, 0}, grip::kFist})
                            .Chest({-5, 0, 6})
                            .Head({-24, 22, 0});
  const Pose swatUp = clinging.Right({{.42f, 1.55f, .05f}, {.5f, 1, -.2f}, kForward, {1, -1, 0}, grip::kOpen});
  const Pose swatDown =
      clinging.Right({{.22f, 1.24f, .36f}, {-.2f, -.3f, 1}, -kUp, {1, -.5f, 0}, grip::kCupped}).Feeling(face::kFurious);
  return Motion(beat)
      .Alternate(6, .14f, beat.Mirrored(), beat)
      .To(.3f, roar, Timing::Snappy)
      .Alternate(2, .13f, roar.Head({-22, 12, 0}), roar.Head({-22, -12, 0}))
      .To(.35f, stamp)
      .To(.15f, hunched, Timing::Falling)
      .To(.35f, stamp.Mirrored())
      .To(.15f, hunched, Timing::Falling)
      .Alternate(2, .28f, swatUp, swatDown)
      .Loop(.3f);
}

/// Long bounds with her paws tucked in, a look into the pouch, and a little boxing.
Motion Kangaroo() {
  const Arm paw{{.085f, 1.22f, .24f}, {0, -.8f, .6f}, {0, -.6f, -.8f}, {.3f, -1, -.3f}, grip::kCupped};
  const Leg flat{.at = {.085f, .09f, .03f}, .turn = {0, 5, 0}};
  const Leg trailing{.at = {.08f, .14f, -.2f}, .turn = {60, 5, 0}};
  const Leg reaching{.at = {.085f, .27f, .25f}, .turn = {-20, 5, 0}};
  const Pose upright = Pose()
                           .Shifted({0, -.1f, -.06f})
                           .Hips({14, 0, 0})
                           .Chest({6, 0, 0})
                           .Head({-8, -18, 0})
                           .Legs(flat, flat)
                           .Arms(paw)
                           .Feeling(face::kCheerful);
  const Pose crouch = upright.Shifted({0, -.14f, -.09f}).Hips({36, 0, 0}).Chest({30, 0, 0}).Head({-10, -14, 0});
  // Shifted moves her body against her feet, while Placed carries her whole, feet included. The
  // bound needs both: she stretches out of the crouch and leaves the ground by .2.
  const Pose leap = upright.Shifted({0, .09f, .08f})
                        .Chest({24, 0, 0})
                        .Head({-14, -14, 0})
                        .Legs(trailing, trailing)
                        .Placed({0, .2f, .06f})
                        .Feeling(face::kJoyful);
  // Built on the crouch so that she is already folding up for the landing. The crouch itself has
  // no Placed, so coming down also takes back the .1 that she drifted forwards, and the bounds
  // stay on the spot.
  const Pose sailing = crouch.Shifted({0, .2f, .08f}).Chest({20, 0, 0}).Legs(reaching, reaching).Placed({0, .18f, .1f});
  const Arm hem{{.11f, 1, .17f}, {-.7f, -.4f, .4f}, {0, -.3f, -1}, {1, 0, -.3f}, grip::kPinch, Anchor::Hips};
  // The hands hold the hem and pull it .13 forwards, from .17 to .3, which opens the pouch for her
  // look inside.
  const Pose peeking = upright.Shifted({0, .04f, .08f})
                           .Hips({-10, 0, 0})
                           .Chest({10, 0, 0})
                           .Head({18, -14, 0})
                           .Arms(hem.Moved({-.02f, .02f, .13f}))
                           .Feeling({Eyes::Down, Mouth::Oh, .9f});
  const Arm patting{{.08f, 1.12f, .21f}, {-.7f, 0, .6f}, -kUp, {1, -.4f, 0}, grip::kFlat, Anchor::Hips};
  // Keeps both hands on the hem. The patting then replaces the right one only, at a depth of .21,
  // which is behind the pulled hem at .3.
  const Pose doting = peeking.Head({4, -30, 8}).Feeling(face::kSmitten);
  const Arm jab{{.08f, 1.31f, .41f}, kForward, -kUp, {1, -1, 0}, grip::kFist};
  const Pose boxing = upright.Chest({-4, -12, 0}).Right(jab).Left(arm::kFistReady).Feeling(face::kSly);

  Motion motion(crouch);
  // A bound starts and ends in the crouch, so the rounds join without a jump. Three of them take 3
  // * (.2 + .17 + .22) = 1.77 seconds.
  for (int i = 0; i < 3; ++i) motion.To(.2f, leap, Timing::Rising).To(.17f, sailing).To(.22f, crouch, Timing::Falling);
  return motion.To(.3f, upright.Arms(hem))
      .To(.3f, peeking, Timing::Snappy)
      .Hold(.4f)
      .Alternate(2, .18f, doting.Right(patting.Moved({0, .05f, 0})), doting.Right(patting))
      .Alternate(2, .19f, boxing, boxing.Mirrored())
      .Loop(.3f);
}

}  // namespace nayvo::bake::mime
