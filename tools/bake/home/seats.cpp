/*
 * Builds the stools, chairs and sofas that other pieces put around them. Each seat stands on the
 * floor at the origin with its back towards +z, and SeatTwo relies on that to turn a pair towards
 * each other.
 */
#include "bake/home/seats.h"

namespace nayvo::bake {

Prop Stool(Tint top) {
  Prop stool;
  stool += Legs({.17f, .17f}, .41f, .022f, .045f).Paint(kWood);
  stool += Disc(.18f, .46f, .065f).Paint(top);
  return stool;
}

Prop SpindleChair(Tint wood, Tint cushion) {
  Prop chair;
  chair += Legs({.28f, .28f}, .41f, .022f).Paint(wood);
  chair += Box({.39f, .035f, .39f}, .014f).At({0, .42f, 0}).Paint(wood);
  chair += Disc(.17f, .485f, .05f).Paint(cushion);
  chair += Sweep({{-.17f, .42f, .16f}, {-.18f, .75f, .2f}, {0, .92f, .22f}, {.18f, .75f, .2f}, {.17f, .42f, .16f}},
                 Profile(.02f), {.sides = 6, .steps = 12})
               .Paint(wood);
  for (float x : {-.08f, 0.f, .08f}) {
    // The spindles follow the bow of the back: the middle one ends at .9 and the outer ones at .9
    // - .0256, about .874.
    chair +=
        Sweep({{x, .42f, .165f}, {x, .9f - x * x * 4, .218f}}, Profile(.011f), {.sides = 5, .steps = 1}).Paint(wood);
  }
  return chair;
}

Prop PaddedChair(const Outline& back, Tint velvet) {
  Prop chair;
  chair += Legs({.26f, .26f}, .39f, .02f, .04f).Paint(kGold).With(kBrass);
  chair += Disc(.225f, .49f, .12f).Paint(velvet);
  // Leans the back about its own centre before moving it; the other order would swing it about the
  // floor.
  chair += Extrude(back, .08f, .03f).Turn({8, 0, 0}).At({0, .72f, .21f}).Paint(velvet);
  chair.AddPair(Ball(.016f, 5).At({.08f, .76f, .172f}).Paint(kGold));
  return chair;
}

Prop Settee(int seats, Tint cloth) {
  constexpr float kSeat = .62f;
  const float width = seats * kSeat;
  const Tint cushion = cloth.Lighter(.2f);
  Prop sofa;
  sofa += Legs({width + .12f, .54f}, .15f, .035f, 0).Paint(kWood);
  sofa += Box({width + .2f, .2f, .68f}, .06f).At({0, .22f, 0}).Paint(cloth);
  sofa += Box({width + .2f, .62f, .18f}, .085f).At({0, .52f, .27f}).Paint(cloth);
  // An arm is .2 wide and centred .1 beyond the cushions, so its inner side is flush with them.
  sofa.AddPair(Box({.2f, .46f, .74f}, .095f).At({width / 2 + .1f, .36f, -.01f}).Paint(cloth));
  for (int i = 0; i < seats; ++i) {
    // Centres the row on x = 0: two seats make a width of 1.24 and cushions at -.31 and .31.
    const float x = (i + .5f) * kSeat - width / 2;
    sofa += Box({kSeat, .14f, .58f}, .06f, .02f).At({x, .385f, -.08f}).Paint(cushion);
    sofa += Box({kSeat - .02f, .42f, .14f}, .065f, .025f).Turn({12, 0, 0}).At({x, .66f, .15f}).Paint(cushion);
    for (float side : {-.12f, .12f})
      sofa += Ball({.017f, .017f, .01f}, 6).At({x + side, .69f, .063f}).Paint(cloth.Darker(.25f));
  }
  for (Shape& shape : sofa.shapes) {
    // Three indices make a triangle, so only shapes with more than 400 triangles are simplified,
    // while legs and buttons with fewer keep their form.
    if (shape.indices.size() > 3 * 400) shape = Simplify(shape, 280);
  }
  return sofa;
}

void SeatTwo(Prop& piece, const Prop& seat, float distance) {
  // A turn of 90 degrees takes -z to -x, so the seat on the right looks back at the origin.
  piece.Put(seat, {distance, 0, 0}, {0, 90, 0});
  piece.Put(seat, {-distance, 0, 0}, {0, -90, 0});
}

}  // namespace nayvo::bake
