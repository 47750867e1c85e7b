/*
 * Builds three bookcases and saves them as pieces of furniture with one footprint. Carcass makes
 * the sides, back and boards, and ShelfTop gives the heights that the boards and their contents
 * share, so a change of the gap moves them together. The two tall ones have the same cupboard and
 * middle shelves, and then add their own things higher up.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

// With the lowest top at .1, the shelves come at .1, .46, .82, 1.18, 1.54 and 1.9.
constexpr float kShelfGap = .36f;
const PieceStyle kShelfStyle{.footprint = {1.2f, .6f}};

/// The height of the top of a shelf, counted from the floor.
float ShelfTop(int shelf) { return .1f + shelf * kShelfGap; }

Prop Carcass(float width, int gaps, Tint wood, Tint back) {
  const float height = ShelfTop(gaps);
  Prop shelves;
  shelves.AddPair(Box({.04f, height, .32f}).At({width / 2, height / 2, 0}).Paint(wood));
  shelves += Panel({width, height}, .18f).At({0, height / 2, .14f}).Paint(back).With({.glow = .3f});
  // A case with `gaps` spaces needs one board more, hence <=. Boards are .04 thick and centred .02
  // lower, which puts their upper face at ShelfTop. The top one is .1 wider and juts out .03
  // beyond either side.
  for (int i = 0; i <= gaps; ++i)
    shelves += Box({width + (i == gaps ? .1f : 0), .04f, .33f}).At({0, ShelfTop(i) - .02f, 0}).Paint(wood);
  return shelves;
}

// The doors close the lowest gap. At a width of .94 one door runs from .007 to .447, so the
// mirrored pair leaves a slit of .014 in the middle.
void AddCupboard(Prop& shelves, float width, Tint paint, Tint knob) {
  shelves.AddPair(
      Box({width / 2 - .03f, kShelfGap - .05f, .03f}).At({width / 4 - .008f, ShelfTop(0) + .16f, -.15f}).Paint(paint));
  shelves.AddPair(Ball(.022f, 6).At({.055f, ShelfTop(0) + .18f, -.175f}).Paint(knob));
}

Prop LowShelf() {
  Prop shelves = Carcass(.84f, 2, kWood, 0xffe6c4);
  shelves.Put(BookRow(7, 0), {-.39f, ShelfTop(1), -.04f}).Put(BookRow(5, 3), {.1f, ShelfTop(0), -.04f});
  shelves.Put(BookPile(3, 2), {-.2f, ShelfTop(0), -.04f}).Put(Mug(kRose), {.24f, ShelfTop(1), -.05f});
  shelves.Put(SmallPlant(kWhite), {-.22f, ShelfTop(2), 0}).Put(BookPile(2, 1), {.2f, ShelfTop(2), 0});
  return shelves;
}

// Fills shelves 1 to 3, so the case needs at least three gaps. `left` is .01 inside the side wall,
// whose inner face is .02 from its centre.
void FillTall(Prop& shelves, float width) {
  const float left = .03f - width / 2;
  shelves.Put(BookRow(8, 0), {left, ShelfTop(3), -.05f})
      .Put(Tulips(kRose), {width * .3f, ShelfTop(3), -.05f}, Vec3(0), .75f);
  shelves.Put(BookRow(8, 2), {-left - .45f, ShelfTop(2), -.05f}).Put(Teddy(), {-width * .28f, ShelfTop(2), -.05f});
  shelves.Put(BookRow(6, 4), {left, ShelfTop(1), -.05f})
      .Put(GiftBox(.18f, 0xffc94d), {width * .24f, ShelfTop(1), -.04f});
}

Prop TallShelf() {
  Prop shelves = Carcass(.94f, 4, kWood, 0xffe6c4);
  AddCupboard(shelves, .94f, 0x7fd3c0, kWhite);
  FillTall(shelves, .94f);
  shelves.Put(SmallPlant(kWhite), {-.25f, ShelfTop(4), 0}, Vec3(0), 1.2f)
      .Put(TableLamp(kCoral), {.24f, ShelfTop(4), 0});
  return shelves;
}

/// A library shaped like a house, with a lit attic.
Prop BookHouse() {
  constexpr float kWidth = 1.14f;
  const float eaves = ShelfTop(5);
  Prop shelves = Carcass(kWidth, 5, kCream, 0xffc9d6);
  AddCupboard(shelves, kWidth, kLilac.Lighter(.2f), kGold);
  FillTall(shelves, kWidth);
  shelves.Put(BookRow(10, 1), {-.03f, ShelfTop(4), -.05f})
      .Put(TableLamp(kTeal), {-.3f, ShelfTop(4), -.03f}, Vec3(0), .75f);
  shelves += Extrude({{-.58f, 0}, {.58f, 0}, {0, .48f}}, .3f).At({0, eaves, 0}).Paint(kCream);
  // The gable rises .48 over a half width of .58, and atan(.48 / .58) is 39.6 degrees, so the roof
  // boards lie along its slopes. Changing the gable means changing this angle.
  shelves.AddPair(Box({.88f, .06f, .4f}, .02f).Turn({0, 0, -39.6f}).At({.33f, eaves + .245f, 0}).Paint(0xff7fa8));
  shelves += Extrude(HeartOutline(.26f), .03f).At({0, eaves + .19f, -.15f}).Paint(0xffe07a).With(kGlowing);
  shelves.Put(FairyLights({-.57f, eaves - .02f, -.19f}, {.57f, eaves - .02f, -.19f}, .1f, 8));
  return shelves;
}

const Recipe kBookshelves("Entities/Furniture/bookshelves", [](Output& out) {
  SavePiece(out, "9_bookshelf_1", LowShelf(), kShelfStyle);
  SavePiece(out, "9_bookshelf_2", TallShelf(), kShelfStyle);
  SavePiece(out, "9_bookshelf_3", BookHouse(), kShelfStyle);
});

}  // namespace
}  // namespace nayvo::bake
