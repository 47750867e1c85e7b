/*
 * Assembles an autumn outfit from hair with a beret, a cardigan, a skirt and boots, and saves it
 * with a pose. The clothes are built in layers, with the lower one reaching under the edge of the
 * upper one so that no gap shows.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

// Shared by the skirt and the legs beneath it. The boots are cut at .23, so .15 of leg stays
// visible.
constexpr float kHem = .38f;

Garment BobAndBeret() {
  Garment hair;
  AddBob(hair);
  AddBeret(hair, 0xf7b93e);
  return hair;
}

Garment Cardigan() {
  constexpr float kEase = .02f;
  const Tint trim = kLilac.Darker(.25f);
  Garment top;
  AddTop(top, {.fabric = kCream, .ease = .008f, .neckline = kNeckHeight});
  AddBand(top, kNeckHeight + .008f, .044f, .008f, kCream);
  // Lies .012 outside the cream top, which shows through the opening. The buttons use the same
  // ease, and at .055 they sit just beyond the edge at .036.
  AddTop(top, {.fabric = kLilac, .hem = .97f, .ease = kEase, .opening = .036f, .trim = trim});
  AddSleeves(top, {.fabric = kLilac, .length = .415f, .bell = .006f, .cuff = trim});
  AddButtons(top, {{.055f, 1.02f}, {.055f, 1.08f}, {.056f, 1.14f}}, kEase, 0xffe08a);
  return top;
}

Garment PlaidSkirt() {
  Garment skirt;
  AddSkirt(skirt, {.fabric = {pattern::Plaid(0x4f4a86, 0xff9fb0, 0xffe08a), .085f},
                   .hem = kHem,
                   .flare = .075f,
                   .folds = 16,
                   .foldDepth = .008f});
  AddBand(skirt, kWaistHeight, .026f, .004f, 0x4f4a86);
  // The legs go on for .2 above the hem, up to .58, so their upper end stays hidden in the skirt.
  AddLegs(skirt, kHem + .2f, 0x7a6478);
  return skirt;
}

const Recipe kAutumn("Outfits/autumn", [](Output& out) {
  SaveOutfit(out, "skin_16",
             {{"Role01_skirt_06", PlaidSkirt()},
              {"Role01_shoes_22", Shoes({ShoeCut::Boot, 0xb5703f, 0x5d3a2c, 0xc98652, .23f})},
              {"Role01_hair_07", BobAndBeret()},
              {"Role01_skirt_08", Cardigan()}},
             stance::Easy()
                 .Right(arm::kOnCheek)
                 .Left(arm::kClasped)
                 .Head({2, 0, -7})
                 .Feeling({.browLift = .3f, .browTilt = .5f, .blush = true}));
});

}  // namespace
}  // namespace nayvo::bake
