/*
 * Weaves three round rugs and saves them with an icon seen from steeply above. Each weave is a 512
 * pixel square drawn around kMiddle, mostly as rings of motifs placed by Around, and Rug projects
 * it onto a thin slab. The outline is in metres and the weave in pixels, so motifs meant to follow
 * the edge must use matching angles in both.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

constexpr float kRadius = .96f;
constexpr float kPile = .02f;
constexpr Tint kWool = 0xfbead9;
const Vec2 kMiddle(256);
const PieceStyle kRugStyle{.icon = {.yaw = 0, .pitch = 55}};

Vec2 Around(float radius, int index, int count) {
  return kMiddle + radius * Vec2(std::cos(kTurn * index / count), std::sin(kTurn * index / count));
}

// The weave covers 2.04 radii, so the rug's edge falls at 256 / 1.02, about pixel 251 from the
// middle. What is drawn further out does not show.
Prop Rug(const Outline& outline, const Picture& weave) {
  Prop rug;
  rug += Slab(outline, kPile, kPile)
             .Project(weave, Vec3(0), kRight * kRadius * 2.04f, kForward * kRadius * 2.04f)
             .With({.gloss = 0, .rim = 0, .castsShadow = false, .occluded = false});
  return rug;
}

Prop Doily() {
  Picture weave(512, 512, kRose);
  for (int i = 0; i < 28; ++i) weave.Dot(Around(208, i, 28), 24, kWool);
  // The discs go from large to small, as each leaves only a ring of the one before: 186 and then
  // 174 give a pink band 12 pixels wide.
  weave.Dot(kMiddle, 210, kWool).Dot(kMiddle, 186, 0xffc9c4).Dot(kMiddle, 174, kWool).Dot(kMiddle, 132, 0xffd3cc);
  for (int i = 0; i < 24; ++i) weave.Dot(Around(154, i, 24), 6, 0x86d5c4);
  return Rug(OvalOutline(Vec2(kRadius), 48), weave);
}

/// Twelve round lobes, `radius` to their tips.
Outline Petals(float radius) {
  Outline petals;
  for (int i = 0; i < 96; ++i) {
    const float angle = kTurn * i / 96;
    // The absolute sine peaks twelve times a turn, with tips at the full radius and notches at 86%
    // of it. With 96 points each lobe gets eight, so tips and notches are hit exactly.
    petals.push_back(radius * (.86f + .14f * std::abs(std::sin(6 * angle))) * Vec2(std::cos(angle), std::sin(angle)));
  }
  return petals;
}

Prop Daisy() {
  Picture weave(512, 512, 0x7fd8c6);
  weave.Fill(Petals(232), kMiddle, 0xfffaf2);
  // The lines lie at multiples of 30 degrees, where Petals has its notches. The dots use odd steps
  // of 24, or 15 degrees further, which puts them in the middle of the lobes.
  for (int i = 0; i < 12; ++i)
    weave.Line(Around(100, i, 12), Around(200, i, 12), 4, 0xbdeadf).Dot(Around(180, 2 * i + 1, 24), 9, kRose);
  weave.Fill(Petals(128), kMiddle, 0xffe9a0).Dot(kMiddle, 92, 0xffd66b);
  for (int i = 0; i < 14; ++i) weave.Dot(Around(72, i, 14), 5, kCream);
  return Rug(Petals(kRadius), weave);
}

Prop StarrySky() {
  Picture weave(512, 512, kGold.Lighter(.25f));
  weave.Dot(kMiddle, 240, 0x8b86e6)
      .Dot(kMiddle, 190, kGold.Lighter(.4f))
      .Dot(kMiddle, 185, 0xb3a6f5)
      .Glow(kMiddle, Vec2(185), 0xffd3ec);
  for (int i = 0; i < 16; ++i) {
    weave.Fill(StarOutline(15), Around(214, i, 16), 0xfff0b0).Dot(Around(214, 2 * i + 1, 32), 4, kWhite);
    weave.Fill(i % 2 ? StarOutline(12, 4, .4f) : HeartOutline(24), Around(158, i, 16), kCream);
  }
  weave.Fill(StarOutline(128, 8, .62f), kMiddle, kGold.Lighter(.35f))
      .Fill(StarOutline(116, 8, .62f), kMiddle, 0xfff3f6)
      .Dot(kMiddle, 52, 0xffd3e4);
  Prop rug = Rug(OvalOutline(Vec2(kRadius), 48), weave);
  for (int i = 0; i < 24; ++i) {
    // The bobbles are moved out before the turn, so 24 steps of 15 degrees carry them once around
    // the edge.
    rug += Ball({.04f, .03f, .04f}, 8)
               .At({kRadius + .03f, .025f, 0})
               .Turn({0, 15 * i, 0})
               .Paint(i % 2 ? kCream : kRose)
               .With({.glow = .3f, .occluded = false});
  }
  return rug;
}

const Recipe kRugs("Entities/Furniture/rugs", [](Output& out) {
  SavePiece(out, "7_blanket_1", Doily(), kRugStyle);
  SavePiece(out, "7_blanket_2", Daisy(), kRugStyle);
  SavePiece(out, "7_blanket_3", StarrySky(), kRugStyle);
});

}  // namespace
}  // namespace nayvo::bake
