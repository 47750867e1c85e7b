/*
 * Builds four laid dining tables, each with two seats, and saves them with one footprint. A table
 * fixes the height of its top in kTop, and its legs, top and tableware are all placed from that.
 * SeatGuests then adds the same seat twice at a distance chosen to suit the table.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

const PieceStyle kDiningStyle{.footprint = {1.3f, 1.2f}};

/// Seats go behind and to the right, which keeps them out of the front view and off her way.
void SeatGuests(Prop& piece, const Prop& seat, float distance) {
  piece.Put(seat, {distance, 0, 0}, {0, 90, 0});
  // The direction (.35, .94) is about 1 long, so this seat is as far out as the other. It lies
  // about 20 degrees off the z axis, which the yaw matches. A distance of .68 puts it at (.238,
  // .639).
  piece.Put(seat, Vec3(.35f, 0, .94f) * distance, {0, 20, 0});
}

Prop CafeTable() {
  constexpr float kTop = .6f;
  Prop table;
  table += Legs({.34f, .34f}, kTop - .03f, .028f, .08f).Paint(kWood);
  table += Disc(.46f, kTop).Paint(0xfffaf2).With(kSatin);
  table.Put(Tulips(0x6cc7e8), {-.22f, kTop, .1f})
      .Put(Mug(kTeal), {-.27f, kTop, -.17f})
      .Put(BookPile(1, 0), {.05f, kTop, -.2f});
  SeatGuests(table, Stool(0xffc94d).Resize(.85f), .68f);
  return table;
}

Prop FarmTable() {
  constexpr float kTop = .68f;
  Prop table;
  table += Legs({.72f, .66f}, kTop - .04f, .042f, 0).Paint(kCream);
  table += Block({.72f, .09f, .66f}).At({0, kTop - .09f, 0}).Paint(kCream);
  table += Box({.94f, .055f, .86f}, .015f).At({0, kTop - .028f, 0}).Paint(kWood);
  const Picture cloth = pattern::Gingham(kCream, kCoral);
  // The runner is a box slightly longer than the top, .96 to .94, and its upper face lies .008
  // above it, so it shows on top and down both ends. The first pattern axis mixes x and y, which
  // carries the checks over the edge instead of smearing them there.
  table +=
      Box({.96f, .16f, .36f}, .014f).At({0, kTop - .072f, 0}).Project(cloth, Vec3(0), {.09f, .09f, 0}, {0, 0, .09f});
  table.Put(FruitBowl(), {-.2f, kTop, 0})
      .Put(Mug(kDenim), {-.28f, kTop, -.3f})
      .Put(SmallPlant(kCream), {.2f, kTop, .05f});
  SeatGuests(table, SpindleChair(kWood, kCoral), .66f);
  return table;
}

Prop TulipTable() {
  constexpr float kTop = .68f;
  Prop table;
  table +=
      Lathe({{.33f, 0}, {.3f, .03f}, {.05f, .09f}, {.04f, .5f}, {.25f, kTop - .04f}}, 18).Paint(kChina).With(kGlossy);
  table += Slab(FlowerOutline(.56f, 10), kTop, .05f).Paint(0xffe07a).With(kSatin);
  // The raised height lets this mat show above the yellow top instead of sharing its surface.
  table += Disc(.33f, kTop + .008f, .016f).Paint(kCream);
  table.Put(Teapot(kTeal), {-.17f, kTop, .02f}, {0, 160, 0})
      .Put(Mug(kRose), {-.26f, kTop, -.26f})
      .Put(Tulips(kLilac), {.1f, kTop, .14f});
  SeatGuests(table, PaddedChair(FlowerOutline(.28f, 6), kTeal.Lighter(.25f)), .68f);
  return table;
}

Prop BanquetTable() {
  constexpr float kTop = .7f;
  Prop table;
  table += TableCloth(.48f, kTop - .008f, .02f).Paint(kLilac.Lighter(.2f));
  table += TableCloth(.51f, kTop, .46f).Paint(0xfffaf6);
  // A bead is moved out to .55 first and then turned about the table's axis, which carries it
  // round the cloth. Twelve steps of 30 degrees close the circle; turning before moving would
  // leave them all in one spot.
  for (int i = 0; i < 12; ++i)
    table += Ball(.022f, 5).At({.55f, .44f, 0}).Turn({0, i * 30 + 22.5f, 0}).Paint(kGold).With(kBrass);
  table.Put(TieredCake(), {-.2f, kTop, -.1f}, Vec3(0), 1.2f).Put(Tulips(kGold), {.22f, kTop, -.08f});
  for (int i : {-1, 0, 1}) table.Put(Candle(i == 0 ? .28f : .18f), {-.08f + .12f * i, kTop, .24f});
  SeatGuests(table, PaddedChair(ArchOutline({.44f, .66f}), kLilac), .72f);
  return table;
}

const Recipe kDiningTables("Entities/Furniture/dining tables", [](Output& out) {
  SavePiece(out, "4_table_1", CafeTable(), kDiningStyle);
  SavePiece(out, "4_table_2", FarmTable(), kDiningStyle);
  SavePiece(out, "4_table_3", TulipTable(), kDiningStyle);
  SavePiece(out, "4_table_4", BanquetTable(), kDiningStyle);
});

}  // namespace
}  // namespace nayvo::bake
