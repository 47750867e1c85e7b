/*
 * Builds a piano, a record cabinet, a flower stand and a knitting basket out of simple solids.
 * Small details such as keys, notes and record sleeves are painted by the first three functions
 * and wrapped onto flat panels lying just in front of the bodies. Parts stack upwards from the
 * floor, so the height of each one follows from the top of the one below.
 */
#include "bake/home/hobbies.h"

namespace nayvo::bake {
namespace {

constexpr Tint kPlum = 0x6b4a72;

Picture Keys() {
  Picture keys(256, 32, kWhite);
  for (int i = 1; i < 21; ++i) {
    const float x = 256.f * i / 21;
    keys.Line({x, 0}, {x, 32}, 1, kPlum.Faded(.4f));
    // The 21 white keys are three octaves starting at C. Dark keys straddle the lines between
    // white ones, except after the 3rd and 7th of each octave, where a keyboard has none: 15 in
    // all.
    if (i % 7 != 0 && i % 7 != 3) keys.Rectangle({x - 3.5f, 0}, {7, 19}, kPlum);
  }
  return keys;
}

Picture SheetMusic() {
  Picture sheet(64, 48, kWhite);
  for (int line = 0; line < 3; ++line) {
    const float y = 12 + 13.f * line;
    sheet.Line({5, y}, {59, y}, 1, kPlum.Faded(.4f));
    for (int i = 0; i < 6; ++i) sheet.Dot({9 + 9 * i, y + 6 * Scatter(i + line * 6) - 3}, 2, kPlum);
  }
  return sheet;
}

Picture RecordSleeves() {
  Picture sleeves(128, 48, kWood.Darker(.35f));
  // The sleeves start at different heights and run past the bottom edge, so only their tops look
  // uneven.
  for (int i = 0; i < 15; ++i) sleeves.Rectangle({4 + 8 * i, 6 + 5 * Scatter(i)}, {7, 48}, Candy(i));
  return sleeves;
}

}  // namespace

Prop Piano() {
  constexpr Tint kLacquer = 0xffb3bd;
  Prop piano;
  piano += Box({1.25f, 1, .3f}, .03f).At({0, .5f, .04f}).Paint(kLacquer).With(kSatin);
  piano += Box({1.25f, .1f, .28f}, .02f).At({0, .64f, -.22f}).Paint(kLacquer).With(kSatin);
  piano += Block({1.31f, .04f, .35f}).At({0, 1.01f, .04f}).Paint(kCream);
  piano.AddPair(Cone(.025f, .04f, .6f, 7).At({.55f, 0, -.29f}).Paint(kCream));
  // The panel is turned to face up and lies .005 above the keyboard's top at .69.
  piano += Panel({1.1f, .19f}).Wrap(Keys()).Turn({90, 0, 0}).At({0, .695f, -.25f}).With(kWallPaint);
  piano += Panel({.34f, .24f}).Wrap(SheetMusic()).Turn({10, 0, 0}).At({0, .84f, -.14f}).With(kWallPaint);
  // The lid ends at 1.03, so things stand on it at that height.
  piano.Put(Candle(.08f), {-.46f, 1.03f, -.02f}).Put(BookPile(2, 2), {.42f, 1.03f, 0});
  piano += Legs({.36f, .16f}, .4f).At({0, 0, -.62f}).Paint(kCream);
  piano += Box({.52f, .09f, .3f}, .04f).At({0, .43f, -.62f}).Paint(kTeal.Lighter(.25f));
  return piano;
}

Prop RecordCabinet() {
  Prop cabinet;
  cabinet += Legs({.9f, .26f}, .2f).Paint(kWood);
  cabinet += Box({1.1f, .5f, .4f}, .02f).At({0, .44f, 0}).Paint(kTeal.Lighter(.35f));
  // One panel serves both long sides. It is already out at z = -.203 when the copy is turned, so
  // the turn swings that copy round the cabinet to the back.
  const Shape sleeves = Panel({.96f, .36f}).Wrap(RecordSleeves()).At({0, .44f, -.203f}).With(kWallPaint);
  (cabinet += sleeves) += sleeves.Copy().Turn({0, 180, 0});
  cabinet += Block({.42f, .07f, .34f}).At({-.24f, .725f, 0}).Paint(kCream);
  cabinet += Cone(.14f, .13f, .015f, 14).At({-.26f, .76f, 0}).Paint(kPlum).With(kGlossy);
  // The label starts at the same height as the record but is .02 thick instead of .015, so it
  // shows on top.
  cabinet += Cone(.05f, .045f, .02f, 8).At({-.26f, .76f, 0}).Paint(kCoral);
  cabinet.Put(TableLamp(kCoral), {.3f, .69f, 0});
  return cabinet;
}

Prop FlowerStand() {
  Prop stand;
  stand += Legs({.85f, .2f}, .36f).Paint(kWhite);
  stand += Block({1.05f, .04f, .32f}).At({0, .38f, 0}).Paint(kWhite);
  stand.Put(SmallPlant(kCoral), {-.34f, .4f, 0}, Vec3(0), 1.3f)
      .Put(Tulips(kDenim), {0, .4f, 0}, Vec3(0), 1.3f)
      .Put(Teapot(kMustard), {.34f, .4f, 0});
  return stand;
}

Prop KnittingBasket() {
  Prop basket;
  // The profile goes up the outside, over the rim and down to .16 in the middle, so the basket is
  // closed under the wool.
  basket += Lathe({{.16f, 0}, {.22f, .22f}, {.2f, .23f}, {0, .16f}}, 12, 0)
                .Wrap(pattern::Checks(kWood, kWood.Darker(.15f)), {8, 3});
  // At comes before Turn, so the turn carries each ball round the basket's axis, a third of a
  // circle apart.
  for (int i = 0; i < 3; ++i) basket += Ball(.095f, 8).At({.09f, .24f, 0}).Turn({0, 120 * i, 0}).Paint(Candy(i + 2));
  basket.AddPair(Rod({{0, .25f, 0}, {.1f, .5f, .03f}}, .008f, 4).Paint(kCream));
  return basket;
}

}  // namespace nayvo::bake
