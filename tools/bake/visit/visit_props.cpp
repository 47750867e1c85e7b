/*
 * Models the furniture of the visit and the paper he reads, whose page is drawn here too. The
 * recipe at the end saves each model under its own path. Pieces that stand on the floor go through
 * SaveStanding, while the newspaper is held in a hand and is saved without occlusion or shadow.
 */
#include "bake/home/piece.h"
#include "bake/home/seats.h"
#include "bake/home/trinkets.h"

namespace nayvo::bake {
namespace {

/// Columns and pictures, but no words to translate.
Picture Newsprint() {
  constexpr Tint kPrint = 0xb9b2c9;
  Picture page(384, 288, kCream);
  for (const float left : {16.f, 208.f}) {
    page.Rectangle({left, 16}, {160, 30}, kNavy, 8).Rectangle({left, 54}, {160, 5}, kCoral, 2);
    // Two columns of 76 with a gap of 8 fill the headline's 160, and the last line ends at 70 + 12
    // * 16 + 7 = 269, inside the page's 288.
    for (int line = 0; line < 13; ++line) {
      for (const float column : {0.f, 84.f}) {
        page.Rectangle({left + column, 70 + line * 16}, {line % 4 == 3 ? 52 : 76, 7}, kPrint, 3);
      }
    }
  }
  // The pictures come last because they cover print that is already there.
  page.Rectangle({14, 68}, {80, 78}, 0x9fdcff, 6).Dot({54, 106}, 22, kGold);
  page.Rectangle({290, 148}, {80, 78}, kMint, 6).Fill(HeartOutline(46), {330, 188}, kCoral);
  return page;
}

/// Open, with its fold away from the reader. The origin is where his right hand holds it.
Prop Newspaper() {
  const Shape sheet = Sheet(12, 2, [](float u, float v) {
    // This is 0 at the fold and 1 at both outer edges, so the fold lies .09 deep and the edges at
    // 0.
    const float fromFold = std::abs(2 * u - 1);
    return Vec3((u - 1) * .48f, .27f - v * .36f, .09f * (1 - std::pow(fromFold, 1.3f)));
  });
  Prop paper;
  paper += sheet.Copy().Wrap(Newsprint()).With({.gloss = 0, .glow = .35f, .receive = .4f, .twoSided = true});
  return paper;
}

Prop TeaTable() {
  Prop table;
  table += Disc(.22f, .52f).Paint(kWood);
  table += Legs({.2f, .2f}, .48f, .02f).Paint(kWood);
  table.Put(Teapot(kCoral), {.05f, .52f, .05f}).Put(Mug(kTeal), {-.1f, .52f, -.09f});
  return table;
}

void SaveStanding(Output& out, const std::string& path, Prop prop, Vec2 footprint) {
  // The shadow is added after the bake, so that it is not taken for a part of the piece.
  BakeOcclusion(prop, kRoomOcclusion);
  SaveModel(out, path, prop += FloorShadow(footprint));
}

const Recipe kVisitProps("Props/Visit", [](Output& out) {
  SaveModel(out, "Props/Newspaper", Newspaper());
  SaveStanding(out, "Props/CoupleSofa", Settee(2, kPeriwinkle), {1.7f, .9f});
  SaveStanding(out, "Props/Armchair", Settee(1, kCoral), {1.1f, .9f});
  SaveStanding(out, "Props/TeaTable", TeaTable(), Vec2(.45f));
});

}  // namespace
}  // namespace nayvo::bake
