/*
 * Builds long hair under a sun hat and a daisy-patterned dress, and saves them with pumps as one
 * outfit.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kSunshine = 0xffd24d;
constexpr Tint kRibbon = 0x5fb8f2;
// The skirt and the legs both depend on this height, so changing it moves them together.
constexpr float kHem = .4f;

Garment HairAndHat() {
  Garment hair;
  AddLongHair(hair);
  AddSunHat(hair, 0xf7dfa8, kRibbon);
  // The bow faces straight out from the hat: its place at (.15, .135) lies 48 degrees round from
  // the front, the same angle as the turn.
  AddHat(hair, Bow(.15f, kRibbon).Turn({0, 48, 0}).At({.15f, .045f, .135f}));
  return hair;
}

Garment Dress() {
  const Fabric daisies(pattern::Daisies(kSunshine, kWhite, 0xff9a3d), .11f);
  Garment dress;
  AddTop(dress, {.fabric = daisies, .ease = .007f, .neckline = 1.255f, .trim = kWhite});
  AddSleeves(dress, {.fabric = kWhite, .length = .065f, .bell = .004f, .cuff = kSunshine, .cuffLength = .012f});
  AddSkirt(dress, {.fabric = daisies, .hem = kHem, .flare = .13f, .folds = 13, .foldDepth = .015f, .border = kWhite});
  AddBand(dress, kWaistHeight, .045f, .007f, kRibbon);
  AddOnFront(dress, Bow(.11f, kRibbon), {-.04f, kWaistHeight}, .022f);
  // Ends at .6, which is .2 above the hem, to keep the upper end under the skirt.
  AddLegs(dress, kHem + .2f);
  return dress;
}

const Recipe kSundress("Outfits/sundress", [](Output& out) {
  SaveOutfit(out, "skin_11",
             {{"Role01_hair_02_03", HairAndHat()},
              {"Role01_skirt", Dress()},
              {"Role01_shoes_03", Shoes({ShoeCut::Pump, kWhite, kWood, kRibbon})}},
             stance::Easy()
                 .Right(arm::kOnCheek)
                 .Left(arm::kPalmUp.Moved({.06f, -.12f, -.08f}))
                 .Head({0, 0, -6})
                 .Feeling(face::kCheerful));
});

}  // namespace
}  // namespace nayvo::bake
