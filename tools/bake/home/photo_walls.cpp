/*
 * Composes three sets of framed or pegged pictures that hang on a wall, and saves them without a
 * floor shadow. Pictures come from the painters, get a frame from Framed or, in Snapshots, a card
 * and a peg, and are then put at their places around the origin. The wall is at z = 0 and the room
 * on the negative side, so a smaller z lies nearer to the viewer.
 */
#include "bake/home/paintings.h"
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

// These hang on the wall at z = 0, around the origin.
const PieceStyle kPhotoStyle{.icon = {.yaw = -12, .pitch = 5}};

Prop Framed(const Outline& outline, Vec2 size, Tint frame, const Picture& picture, float border = .045f) {
  // Adds the border's width on both sides of each axis: .42 by .5 with a border of .045 grows to
  // .51 by .59.
  const Vec2 growth = 1.f + 2 * border / size;
  Prop framed;
  framed += Extrude(outline, .04f, .012f).Scale({growth, 1}).At({0, 0, -.02f}).Paint(frame).With(kBrass);
  // The pane is given a square of the longer side, so that the square picture is cropped by the
  // outline and not stretched. A .42 by .5 frame shows 84% of its width.
  framed += Pane(outline, Vec2(std::max(size.x, size.y)), picture, .6f).At({0, 0, -.04f});
  return framed;
}

Prop Oblong(Vec2 size, Tint frame, const Picture& picture) {
  return Framed(RoundedOutline(size, .012f), size, frame, picture);
}

Prop Snapshots() {
  const Picture pictures[] = {SeaView(), CouplePortrait(), CatPortrait(), HeartPrint(), MeadowView(), SunsetView()};
  Prop wall;
  for (int row = 0; row < 2; ++row) {
    const Vec3 from(-.55f, .45f - .48f * row, -.015f), to(.55f, .5f - .48f * row, -.015f);
    wall += String(from, to, .1f);
    for (int i = 0; i < 3; ++i) {
      Prop photo;
      // The card is .3 high and centred at -.15, so its top edge is at the origin, where the peg
      // sits. The tilt given below therefore swings the photo about its peg.
      photo += Block({.25f, .3f, .008f}).At({0, -.15f, 0}).Paint(kWhite).With(kWallPaint);
      photo += Panel({.21f, .21f}).Wrap(pictures[row * 3 + i]).At({0, -.125f, -.007f}).With(kWallPaint);
      photo += Block({.025f, .07f, .03f}).Paint(Candy(i + row * 3));
      // Sagging must get the same ends and the same .1 as String above, or the pegs leave the
      // string.
      wall.Put(photo, Sagging(from, to, .1f, .19f + .31f * i), {0, 0, 16 * Scatter(i + row * 3) - 8});
    }
  }
  return wall;
}

Prop Gallery() {
  Prop wall;
  wall.Put(Oblong({.42f, .5f}, kWhite, CouplePortrait()), {.27f, .24f, 0});
  wall.Put(Oblong({.38f, .28f}, kWood, SeaView()), {-.3f, .36f, 0});
  wall.Put(Framed(OvalOutline(Vec2(.16f)), Vec2(.32f), kCoral, CatPortrait()), {-.33f, -.08f, 0});
  wall.Put(Oblong({.2f, .2f}, kTeal, HeartPrint()), {.08f, -.26f, 0});
  wall.Put(Oblong({.2f, .24f}, kMustard, MeadowView()), {.42f, -.28f, 0});
  return wall;
}

Prop HallOfLove() {
  Prop wall;
  wall.Put(Framed(HeartOutline(.66f), Vec2(.66f), kGold, CouplePortrait(), .055f), {.1f, .14f, 0});
  wall.Put(Framed(OvalOutline({.11f, .14f}), {.22f, .28f}, kGold, CatPortrait()), {-.48f, .3f, 0});
  wall.Put(Framed(ArchOutline({.22f, .3f}), {.22f, .3f}, kGold, SunsetView()), {-.44f, -.12f, 0});
  wall.Put(FairyLights({-.65f, .72f, -.03f}, {.65f, .72f, -.03f}, .12f, 9));
  // The shelf's top is at -.5 + .02 = -.48, the height at which the things on it are put.
  wall += Box({1.2f, .04f, .18f}).At({0, -.5f, -.09f}).Paint(kCream);
  wall.Put(Candle(.05f), {-.2f, -.48f, -.09f})
      .Put(SmallPlant(kRose), {.48f, -.48f, -.1f}, Vec3(0), .85f)
      .Put(GiftBox(.11f, kLilac), {.14f, -.48f, -.09f});
  // The square makes the blossoms curve down along the heart, at .47, .44 and .35. Each is also 4
  // mm nearer than the last, which keeps overlapping petals out of one plane.
  for (int i = 0; i < 3; ++i)
    wall.Put(Blossom(.06f, i % 2 ? kWhite : kRose), {.3f + .075f * i, .47f - .05f * i * i * .6f, -.06f - .004f * i});
  return wall;
}

const Recipe kPhotoWalls("Entities/Furniture/photo walls", [](Output& out) {
  SavePiece(out, "8_photo_1", Snapshots(), kPhotoStyle);
  SavePiece(out, "8_photo_2", Gallery(), kPhotoStyle);
  SavePiece(out, "8_photo_3", HallOfLove(), kPhotoStyle);
});

}  // namespace
}  // namespace nayvo::bake
