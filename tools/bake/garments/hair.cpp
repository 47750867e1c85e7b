/*
 * Lays out hairstyles as lists of points, which a Hairdresser turns into locks, bunches and buns
 * on the garment. The loose styles put a cap and a side fringe on the head, then a row of locks
 * around the back and some at the sides. The tied styles start from AddTuckedHair, then use a
 * second Hairdresser to draw hair to a knot and hang or set the rest there. Points start on the
 * scalp and, where hair leaves it, go on as plain positions with y falling below the head's
 * origin.
 */
#include "bake/garments/hair.h"

#include "bake/kit/primitives.h"

namespace nayvo::bake {
namespace {

constexpr float kHairline = .105f;
// With 19.6 degrees between them, lock 5 lies at 180, the middle of the back, and the last at 278,
// which mirrors the first at 82.
constexpr int kFallingLocks = 11;
// Multiplies x coordinates and angles, so one list of points serves both sides.
constexpr float kSides[] = {1, -1};

/// The direction of each lock that falls around the back, from one ear to the other.
float FallingAngle(int lock) { return 82 + lock * 19.6f; }

/// A place `radius` from the line down through the head.
Vec3 Falling(float around, float radius, float height) {
  const float angle = glm::radians(around);
  // The circle is flattened front to back and set slightly behind the axis: a radius of .176 at
  // 180 degrees gives z = -.167.
  return {std::sin(angle) * radius, height, std::cos(angle) * radius * .88f - .012f};
}

void AddTie(Garment& garment, Vec3 place, Vec3 direction, float radius, Tint tint) {
  AddToHead(garment, Ring(radius, .016f, 16, 8).Along(direction).At(place).Paint(tint));
}

}  // namespace

// The locks all start at 22 to 24 degrees, which makes a parting off the middle. The first three
// sweep across the forehead to negative angles, and the last two go down the nearer side.
void AddSideFringe(Hairdresser& hair) {
  hair.Lock(
      {Scalp(24, 66, .004f), Scalp(8, 51, .026f), Scalp(-22, 36, .026f), Scalp(-53, 17, .02f), Scalp(-74, -10, .016f)});
  hair.Lock({Scalp(24, 56, 0), Scalp(13, 43, .016f), Scalp(-8, 31, .016f), Scalp(-38, 20, .008f)}, {.width = .026f});
  hair.Lock(
      {Scalp(24, 72, .004f), Scalp(-10, 62, .03f), Scalp(-48, 40, .032f), Scalp(-72, 12, .028f), Scalp(-84, -16, .02f)},
      {.width = .044f});
  hair.Lock(
      {Scalp(22, 64, .002f), Scalp(40, 48, .024f), Scalp(58, 26, .024f), Scalp(70, 0, .018f), Scalp(76, -24, .012f)},
      {.width = .036f});
  hair.Lock({Scalp(22, 72, .004f), Scalp(62, 58, .026f), Scalp(80, 32, .028f), Scalp(90, 0, .024f)}, {.width = .042f});
}

void AddCurtainFringe(Hairdresser& hair, bool looseStrands) {
  // The roots lie 1 degree either side of the middle, so this fringe parts in the centre.
  for (const float s : kSides) {
    hair.Lock({Scalp(s, 58, .004f), Scalp(s * 14, 45, .024f), Scalp(s * 39, 30, .024f), Scalp(s * 62, 11, .016f),
               Scalp(s * 78, -4, .012f)},
              {.width = .034f});
    if (!looseStrands) continue;
    hair.Lock({Scalp(s * 50, 32, .006f),
               Scalp(s * 63, 6, .012f),
               {s * .138f, -.06f, .066f},
               {s * .124f, -.12f, .068f},
               {s * .132f, -.17f, .066f}},
              {.width = .014f, .flatness = .6f, .root = .7f, .region = Region::Head});
  }
}

void AddLongHair(Garment& garment, HairColour colour) {
  Hairdresser hair(garment, colour);
  hair.Cap(kHairline, -.12f);
  AddSideFringe(hair);
  for (int i = 0; i < kFallingLocks; ++i) {
    const float around = FallingAngle(i);
    // Makes the ends uneven but the same at each bake: lock 0 gets 0, lock 1 about .016 and lock 2
    // about -.016.
    const float ragged = .018f * std::sin(i * 2.1f);
    // Below the jaw the locks draw together behind the shoulders, which leaves the arms room to move.
    const auto behind = [&](float radius, float height, float wave) {
      // Moves each lock 22% of the way towards the middle of the back: 82 becomes 103.6 and 278
      // becomes 256.4. The sign of the wave flips across the middle, so both sides bend alike.
      const Vec3 place = Falling(glm::mix(around, 180.f, .22f) + (around < 180 ? wave : -wave), radius, height);
      return Vec3(place.x * .9f, place.y, glm::mix(place.z, -.135f, .6f));
    };
    // Each path follows the scalp, falls free, then gathers behind. The point at -.15 is a 45% mix
    // of the last two courses, which keeps the change from making a kink.
    hair.Lock({Scalp(around, 98, .012f), Scalp(around, 54, .02f), Scalp(around, 16, .02f),
               Falling(around, .176f, -.06f), glm::mix(Falling(around, .168f, -.15f), behind(.168f, -.15f, 4), .45f),
               behind(.195f, -.24f, 0), behind(.168f, -.33f + ragged, 6), behind(.18f, -.43f + ragged, -3)},
              {.width = .05f, .flatness = .55f, .root = .4f, .peak = .55f});
  }
  for (const float s : kSides) {
    // These locks hang in front of the ears and fall to the chest, and their `facing` turns with
    // the side.
    hair.Lock({Scalp(s * 70, 40, .004f),
               Scalp(s * 76, 8, .016f),
               {s * .15f, -.07f, .035f},
               {s * .126f, -.15f, .04f},
               {s * .128f, -.215f, .062f},
               {s * .098f, -.29f, .088f},
               {s * .104f, -.36f, .098f}},
              {.width = .032f, .flatness = .6f, .root = .6f, .peak = .55f, .facing = Vec3(s, 0, 1)});
  }
}

void AddBob(Garment& garment, HairColour colour) {
  Hairdresser hair(garment, colour);
  hair.Cap(kHairline, -.12f);
  AddSideFringe(hair);
  for (int i = 0; i < kFallingLocks; ++i) {
    const float around = FallingAngle(i);
    // The radius shrinks from .184 to .125 over the last step, which curls the ends in under the
    // head.
    hair.Lock(
        {Scalp(around, 98, .012f), Scalp(around, 52, .018f), Scalp(around, 16, .026f), Falling(around, .19f, -.05f),
         Falling(around, .184f, -.12f), Falling(around, .125f, -.175f + .005f * std::sin(i * 2.1f))},
        {.width = .048f, .flatness = .55f, .root = .4f, .peak = .62f, .region = Region::Head});
  }
  for (const float s : kSides) {
    // The side locks curl in as well, with x going from .16 to .098, to match the back.
    hair.Lock({Scalp(s * 66, 44, .006f),
               Scalp(s * 72, 12, .024f),
               {s * .16f, -.06f, .045f},
               {s * .146f, -.13f, .055f},
               {s * .098f, -.172f, .07f}},
              {.width = .032f, .flatness = .55f, .root = .6f, .peak = .6f, .region = Region::Head});
  }
}

// The base for the tied styles: a cap and a centre parting, with no falling locks, since the
// caller supplies the rest.
void AddTuckedHair(Garment& garment, HairColour colour, bool looseStrands) {
  Hairdresser hair(garment, colour);
  hair.Cap(kHairline, -.115f);
  AddCurtainFringe(hair, looseStrands);
}

void AddPonytail(Garment& garment, Tint tie, HairColour colour) {
  // The gathered hair, the tail and the tie all take their place from this point, so moving it
  // alone leaves the tail's later points behind.
  const Vec3 knot = Scalp(180, 52, .012f);
  AddTuckedHair(garment, colour, true);
  Hairdresser hair(garment, colour);
  hair.Gather(knot);
  // The tail rises from the knot, then swings to the +x side as it falls, so this style is not
  // symmetrical.
  hair.Bunch({knot,
              {.012f, .205f, -.16f},
              {.07f, .2f, -.225f},
              {.135f, .1f, -.24f},
              {.16f, -.04f, -.205f},
              {.17f, -.16f, -.175f},
              {.225f, -.28f, -.18f}},
             .072f, Region::Tail);
  AddTie(garment, knot + Vec3(0, .025f, -.018f), {0, 1, -.7f}, .036f, tie);
}

void AddPigtails(Garment& garment, Tint ties, HairColour colour) {
  AddTuckedHair(garment, colour, true);
  Hairdresser hair(garment, colour);
  for (const float s : kSides) {
    const Vec3 knot = Scalp(s * 118, -22, .012f);
    // Combs hair to this side's knot from 8 places along the middle line, 66 to 227 in steps of
    // 23, so that the two sides part down the back of the head.
    for (float alongParting = 66; alongParting < 235; alongParting += 23) hair.Comb(Scalp(0, alongParting, 0), knot);
    hair.Bunch({knot,
                {s * .18f, -.1f, -.09f},
                {s * .19f, -.19f, -.105f},
                {s * .165f, -.28f, -.12f},
                {s * .18f, -.37f, -.125f}},
               .054f, Region::Hair);
    AddTie(garment, knot + Vec3(s * .018f, -.018f, -.005f), {s, -1, -.3f}, .028f, ties);
  }
}

void AddTopKnot(Garment& garment, Tint tie, HairColour colour) {
  const Vec3 knot = Scalp(180, 68, .012f);
  AddTuckedHair(garment, colour, true);
  Hairdresser hair(garment, colour);
  hair.Gather(knot);
  // Knot, tie and bun share the same two angles and differ only in the last argument: .012, .022
  // and .068. Change the angles together, or the tie leaves the bun.
  hair.Bun(Scalp(180, 68, .068f), .072f);
  // The knot's position also serves as the ring's direction, pointing from the origin out through
  // the knot.
  AddTie(garment, Scalp(180, 68, .022f), knot, .052f, tie);
}

}  // namespace nayvo::bake
