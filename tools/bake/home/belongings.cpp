/*
 * Builds the fixed furniture and decorations of the room and saves them as one model. A small
 * function shapes each thing round its own origin, or a shared one from the included headers
 * supplies it. The recipe's `add` then places it in the room under a name and with a yaw. Things
 * that stand on the floor pass a footprint, which gets them baked shading and a shadow before they
 * are placed; rugs and things on the walls pass none. Fronts face -z until they are turned, and
 * wall positions come from the shared room constants.
 */
#include "bake/home/hangings.h"
#include "bake/home/hobbies.h"
#include "bake/home/mats.h"
#include "bake/home/paintings.h"
#include "bake/home/piece.h"
#include "bake/home/room_plan.h"
#include "bake/kit/distance.h"

namespace nayvo::bake {
namespace {

Prop LoveSeat() {
  Prop sofa = Settee(2, kPeriwinkle);
  sofa += Pillow(.36f).Wrap(pattern::Dots(0xffc94d, kWhite), {3, 3}).Turn({22, 20, -8}).At({.42f, .61f, -.03f});
  sofa += Pillow(.33f).Paint(kCream).Turn({22, -20, 8}).At({-.44f, .6f, -.03f});
  return sofa;
}

Prop FloorLamp() {
  Prop lamp;
  lamp +=
      Lathe({{.16f, 0}, {.16f, .03f}, {.02f, .05f}, {.014f, .12f}, {.014f, 1.3f}}, 12, 0).Paint(0xe9b552).With(kBrass);
  // The shade runs from 1.2 up to 1.2 + .32 = 1.52, and the two coral rings below edge it at just
  // those heights. The pole ends at 1.3, hidden inside.
  lamp += Cone(.22f, .125f, .32f).At({0, 1.2f, 0}).Gradient(0xfff8d6, 1.2f, 0xffd68c, 1.55f).With(kLampLight);
  lamp += Ring(.22f, .011f, 20, 4).At({0, 1.2f, 0}).Paint(kCoral).With(kLampLight);
  lamp += Ring(.125f, .009f, 16, 4).At({0, 1.52f, 0}).Paint(kCoral).With(kLampLight);
  return lamp;
}

/// The warm patch that the lamp throws on the wall.
Prop Lamplight() {
  // Only this copy of the shared decal finish is made to glow.
  Finish light = kDecal;
  light.glow = 1;
  Prop patch;
  patch += Panel({1.3f, 1.5f}).Wrap(Picture(64, 64).Glow({32, 32}, {32, 32}, {0xfff8cc, .7f})).With(light);
  return patch;
}

Prop Sideboard() {
  Prop board;
  board += Legs({.72f, .24f}, .2f).Paint(kWood);
  board += Box({.9f, .66f, .38f}, .02f).At({0, .51f, 0}).Paint(kWood);
  // The fronts are .17 high and .2 apart, which leaves a gap of .03 between drawers. They sit at z
  // -.19, the front face of the body.
  for (int i = 0; i < 3; ++i) {
    board += Box({.8f, .17f, .03f})
                 .At({0, .31f + .2f * i, -.19f})
                 .Paint(i == 1   ? kCream
                        : i == 0 ? Tint(0x7fd3c0)
                                 : kRose);
    board.AddPair(Ball(.02f, 6).At({.2f, .31f + .2f * i, -.215f}).Paint(kGold));
  }
  // The body is .66 high round a centre at .51, so its top is at .51 + .33 = .84, where these
  // things stand.
  board.Put(BookRow(5, 1), {-.34f, .84f, 0})
      .Put(Teddy(), {.08f, .84f, -.04f}, Vec3(0), 1.2f)
      .Put(Tulips(kCream), {.32f, .84f, 0}, Vec3(0), 1.15f);
  return board;
}

Prop SleepingCat() {
  constexpr Tint kFur = 0xffb866;
  Prop bed;
  bed += Ring(.3f, .085f, 18, 6).At({0, .085f, 0}).Paint(kDenim.Lighter(.2f));
  bed += Disc(.29f, .06f).Paint(kCream);
  bed += Ball({.2f, .12f, .16f}, 12).Wrap(pattern::Bars(kFur, kFur.Darker(.18f), .3f), {8, 1}).At({.02f, .15f, .04f});
  bed += Ball({.11f, .09f, .095f}, 12).At({-.09f, .19f, -.12f}).Paint(kFur);
  for (float side : {-1.f, 1.f}) {
    bed += Cone(.04f, .004f, .08f, 6).Turn({0, 0, -20 * side}).At({-.09f + .055f * side, .245f, -.12f}).Paint(kFur);
    // A width of .02 against a height of .005 makes the eyes closed slits. They sit close to the
    // front of the head, which reaches z -.215.
    bed += Ball({.02f, .005f, .006f}, 5).At({-.09f + .042f * side, .2f, -.206f}).Paint(kInk);
  }
  bed += Ball(.011f, 5).At({-.09f, .18f, -.215f}).Paint(0xe85a68);
  bed += Rod({{.19f, .14f, .04f}, {.19f, .16f, -.11f}, {.06f, .16f, -.18f}}, .033f, 6).Paint(kCream);
  return bed;
}

Prop Easel() {
  Prop easel;
  // The front legs lean back from z -.16 to .08 and the single rear leg leans forward from .42 to
  // .09, so they come together near the top.
  easel.AddPair(Rod({{.3f, .02f, -.16f}, {.04f, 1.4f, .08f}}, .02f, 6).Paint(kWood));
  easel += Rod({{0, .02f, .42f}, {0, 1.36f, .09f}}, .02f, 6).Paint(kWood);
  easel += Box({.66f, .035f, .1f}).At({0, .66f, -.1f}).Paint(kWood);
  // The board and the picture are a Prop of their own so that they tilt by 10 degrees together.
  // The picture is at -.017, .002 in front of the board's face, which keeps the two surfaces from
  // flickering.
  Prop canvas;
  canvas += Box({.58f, .58f, .03f}).Paint(kWhite);
  canvas += Panel({.52f, .52f}).Wrap(CatPortrait()).At({0, 0, -.017f}).With(kWallPaint);
  easel.Put(canvas, {0, .96f, -.04f}, {10, 0, 0});
  for (int i = 0; i < 3; ++i)
    easel += Cone(.06f, .065f, .11f, 8).At({.38f + .13f * i, 0, -.2f + .1f * (i % 2)}).Paint(Candy(i));
  return easel;
}

/// What she owns from the start and never replaces. Each thing is a node, so that a camera draws only those it sees.
const Recipe kBelongings("Rooms/Belongings", [](Output& out) {
  Prop room;
  // `thing` is taken by value, so baking and the shadow change only this copy. Leaving out the
  // footprint skips both.
  const auto add = [&](const char* name, Prop thing, Vec3 at, float yaw = 0, Vec2 footprint = Vec2(0)) {
    if (footprint.x > 0) {
      // Occlusion is baked while the thing still stands at its own origin, and before the shadow
      // is added, so that the shadow panel takes no part in it.
      BakeOcclusion(thing, kRoomOcclusion);
      thing += FloorShadow(footprint);
    }
    room.Child(name, at, {0, yaw, 0}).Put(thing);
  };
  add("love seat", LoveSeat(), {1, 0, 1.08f}, 0, {1.7f, .9f});
  add("lamp", FloorLamp(), {-.12f, 0, 1.38f}, 0, Vec2(.4f));
  // It shares the lamp's x of -.12 and hangs .004 in front of the wall so that the two surfaces do
  // not coincide.
  add("lamplight", Lamplight(), {-.12f, 1.42f, kRoomBack - .004f});
  add("sideboard", Sideboard(), {-.88f, 0, 1.47f}, 0, {1, .5f});
  add("plant", LeafyPlant(0xf5926c), {-.62f, 0, .25f}, 0, Vec2(.45f));
  add("clock", WallClock(), {-.2f, 2.2f, kRoomBack});
  add("bunting", Bunting(2.3f), {-1.15f, 2.98f, kRoomBack});
  add("bunting by the door", Bunting(2), {3.1f, 2.98f, kRoomBack});
  // Only the yaw of kAgainstLeftWall is used, since `add` turns things about the vertical alone.
  add("bunting over the sofa", Bunting(2.6f), {kRoomLeft, 2.75f, -4.2f}, kAgainstLeftWall.y);
  add("pictures over the sofa", PictureCluster(), {kRoomLeft, 1.72f, -4.35f}, kAgainstLeftWall.y);
  add("shelf in the corner", WallShelf(1), {kRoomLeft, 1.95f, .85f}, kAgainstLeftWall.y);
  add("print in the corner", Print({.42f, .56f}, kWhite, MeadowView()), {-2.35f, 2.05f, kRoomBack});
  add("print by the mirror", Print({.34f, .34f}, kMustard, HeartPrint()), {2.5f, 2.05f, kRoomBack});
  add("piano", Piano(), {-2.48f, 0, -1.05f}, kAgainstLeftWall.y, {1.3f, .6f});
  add("cat", SleepingCat(), {-1.6f, 0, -2.15f}, -50, Vec2(.6f));
  add("knitting", KnittingBasket(), {-1.2f, 0, -5.2f}, 0, Vec2(.4f));
  add("record player", RecordCabinet(), {5.08f, 0, -.45f}, 90, {1.1f, .45f});
  add("flower stand", FlowerStand(), {2.75f, 0, -5.35f}, 0, {1, .35f});
  add("corner plant", LeafyPlant(kLilac), {4.9f, 0, -5.1f}, 0, Vec2(.45f));
  add("easel", Easel(), {4.1f, 0, -4.35f}, -35, Vec2(.7f));
  // The yaw of 90 swaps the sides: this rug of 2.1 by 1.3 covers 1.3 along x and 2.1 along z.
  add("sofa rug", BorderedRug({2.1f, 1.3f}, kPeach, kCoral), {-1.4f, 0, -4.3f}, 90);
  add("table rug", BorderedRug({2.8f, 1.7f}, kMint, kTeal), {1, 0, -4});
  add("door rug", BorderedRug({2, .9f}, 0xffe9a8, kMustard), {3.75f, 0, -.15f}, 90);
  add("stand rug", BraidedRug(.95f, kLilac), {4.25f, 0, -2.4f});
  add("charades rug", BraidedRug(.7f, kDenim), {2.25f, 0, -2.2f});
  add("corner rug", BraidedRug(.8f, kMustard), {-2.05f, 0, .65f});
  SaveModel(out, "Rooms/Belongings", room);
});

}  // namespace
}  // namespace nayvo::bake
