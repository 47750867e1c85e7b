/*
 * Builds four tables laid for two and saves them with a common footprint. Each function makes its
 * own base and top, then calls LayForTwo for the plates, puts out food or drinks and ends with
 * SeatTwo. Everything on a table is placed from kTop, so each top surface must finish at exactly
 * that height.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

constexpr float kTop = .72f;
const PieceStyle kTableStyle{.footprint = {2, 1.1f}};

void LayForTwo(Prop& table, Tint rim) {
  // The coloured disc fills kTop to kTop + .015. The smaller plate rises .005 above it, which
  // leaves a rim .03 wide in view.
  table.AddPair(Disc(.12f, kTop + .015f, .015f).At({.28f, 0, 0}).Paint(rim));
  table.AddPair(Disc(.09f, kTop + .02f, .01f).At({.28f, 0, 0}).Paint(kChina).With(kSatin));
}

Prop PineTable() {
  Prop table;
  // The legs end at .68, inside the top, which spans .67 to .72, so no gap can show. The apron
  // ends at .67, right against its underside.
  table += Legs({.8f, .56f}, kTop - .04f, .035f).Paint(kWood);
  table += Block({.8f, .08f, .56f}).At({0, kTop - .09f, 0}).Paint(kWood.Darker(.1f));
  table += Box({1, .05f, .76f}, .015f).At({0, kTop - .025f, 0}).Paint(kWood.Lighter(.15f));
  LayForTwo(table, kCoral);
  table.Put(Mug(kTeal), {.05f, kTop, .22f}).Put(Mug(0xffc94d), {-.1f, kTop, -.22f});
  SeatTwo(table, Stool(kCoral), .8f);
  return table;
}

Prop PicnicTable() {
  Prop table;
  table += Legs({.5f, .5f}, kTop - .04f, .035f).Paint(kCream);
  // The second axis of the projection has a y part. Without one the pattern would not change down
  // the hanging sides and would smear into stripes.
  table +=
      TableCloth(.52f, kTop, .42f).Project(pattern::Gingham(kCream, kTeal), Vec3(0), {.12f, 0, .12f}, {-.1f, .1f, .1f});
  LayForTwo(table, 0xffc94d);
  table.Put(Teapot(kCoral), {0, kTop, .2f}).Put(Mug(kCoral), {0, kTop, -.25f});
  SeatTwo(table, SpindleChair(kCream, kTeal.Lighter(.3f)), .84f);
  return table;
}

Prop Milkshake(Tint flavour) {
  Prop shake;
  shake += Lathe({{.04f, 0}, {.012f, .025f}, {.04f, .08f}, {.052f, .18f}}, 10, 0).Paint(flavour).With(kGlossy);
  // The glass is an open shell, and this ball has the radius of its rim, .052, so it closes the
  // top.
  shake += Ball(.052f, 8).At({0, .185f, 0}).Paint(kWhite);
  shake += Ball(.017f, 6).At({0, .245f, 0}).Paint(0xf0455e);
  return shake;
}

Prop Booth() {
  constexpr Tint kVinyl = 0xff7580;
  Prop booth;
  booth += Box({.9f, .32f, .44f}, .02f).At({0, .16f, .02f}).Paint(kChina).With(kSatin);
  booth += Simplify(Box({.94f, .14f, .46f}, .06f), 200).At({0, .39f, 0}).Paint(kVinyl).With(kSatin);
  // Five upright rolls, .2 thick and .18 apart, overlap into one ribbed back that leans away from
  // the table. The remainder is -1 for i = -1, which still counts as true, so the colours
  // alternate evenly.
  for (int i = -2; i <= 2; ++i) {
    booth += Rod({{i * .18f, .42f, .18f}, {i * .18f, .9f, .22f}}, .1f, 8).Paint(i % 2 ? kCream : kVinyl).With(kSatin);
  }
  return booth;
}

Prop DinerTable() {
  Prop table;
  table += Lathe({{.3f, 0}, {.28f, .035f}, {.05f, .07f}, {.05f, kTop - .05f}}, 16, 0).Paint(0xdfe3f2).With(kGlossy);
  // The metal slab is .025 larger all round and ends .015 lower than the coloured one, so it shows
  // as a band. The foot reaches .67, inside this slab.
  table += Slab(RoundedOutline({1, .86f}, .18f), kTop - .015f, .06f).Paint(0xdfe3f2).With(kGlossy);
  table += Slab(RoundedOutline({.95f, .81f}, .16f), kTop, .03f).Paint(0x8fe3d0).With(kSatin);
  LayForTwo(table, kCoral);
  table.Put(Milkshake(kRose), {.04f, kTop, .22f}).Put(Milkshake(0xc98a58), {-.04f, kTop, -.22f});
  SeatTwo(table, Booth(), .82f);
  return table;
}

Prop SweetheartTable() {
  Prop table;
  table += Lathe({{.32f, 0}, {.26f, .06f}, {.04f, .1f}, {.13f, .3f}, {.03f, .5f}, {.2f, kTop - .05f}}, 16)
               .Paint(kGold)
               .With(kBrass);
  // As on the diner table, a larger slab below forms the edging: it fills .65 to .70 and overlaps
  // the upper heart, which starts at .68.
  table += Slab(HeartOutline(1.24f), kTop - .02f, .05f).Paint(kGold).With(kBrass);
  table += Slab(HeartOutline(1.16f), kTop, .04f).Paint(0xffdbe6).With(kSatin);
  LayForTwo(table, kGold);
  table.Put(TieredCake(), {0, kTop, .02f}, Vec3(0), 1.15f).Put(Teapot(kLilac), {0, kTop, -.3f}, Vec3(0), .8f);
  for (float x : {-.3f, .3f}) table.Put(Candle(.14f), {x, kTop, .3f});
  SeatTwo(table, PaddedChair(HeartOutline(.6f), 0xff7fa8), .86f);
  return table;
}

const Recipe kGameTables("Entities/Furniture/game tables", [](Output& out) {
  SavePiece(out, "1_nayvo_1", PineTable(), kTableStyle);
  SavePiece(out, "1_nayvo_2", PicnicTable(), kTableStyle);
  SavePiece(out, "1_nayvo_3", DinerTable(), kTableStyle);
  SavePiece(out, "1_nayvo_4", SweetheartTable(), kTableStyle);
});

}  // namespace
}  // namespace nayvo::bake
