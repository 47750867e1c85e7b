/*
 * Builds a bob under a rain hat and a flared yellow coat with striped legs, and saves them with
 * boots as one outfit. Coat and legs are one garment, so they are worn together.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kOilskin = 0xffd02e;
constexpr Tint kPuddle = 0x4aa5f2;

Garment BobAndRainHat() {
  Garment hair;
  AddBob(hair);
  AddHat(hair, Crown(.15f).Join(Brim(.265f, .045f)).Paint(kOilskin).With(kTrinket), {-19, 0, 0});
  // The band must repeat the hat's tilt, or it would sit askew on the crown.
  AddHat(hair, HatBand(kPuddle), {-19, 0, 0});
  return hair;
}

Garment Raincoat() {
  constexpr float kEase = .018f;
  const Fabric oilskin(kOilskin, kTrinket);
  Garment coat;
  AddTop(coat, {.fabric = oilskin, .hem = .98f, .ease = kEase});
  // The skirt has .001 more ease than the top, so it lies just outside where the two overlap.
  AddSkirt(coat, {.fabric = oilskin,
                  .hem = .45f,
                  .flare = .085f,
                  .ease = kEase + .001f,
                  .folds = 7,
                  .foldDepth = .006f,
                  .border = kPuddle});
  AddSleeves(coat, {.fabric = oilskin, .length = .41f, .ease = .013f, .cuff = kPuddle});
  AddCollar(coat, Collar::Round, kEase, kPuddle);
  AddButtons(coat, {{0, 1.21f}, {0, 1.14f}, {0, 1.07f}, {0, 1}}, kEase + .003f, kPuddle, .012f);
  // The pockets sit on the flaring skirt and so need far more ease, .046, than the buttons at
  // .021.
  for (const float x : {-.085f, .085f})
    AddPatch(coat, RoundedOutline({.058f, .066f}, .02f), {x, .88f}, kEase + .028f, kOilskin.Darker(.15f));
  // The legs go up to .68, well past the hem at .45.
  AddLegs(coat, .68f, Fabric(pattern::Stripes(kWhite, kNavy, .5f), .05f));
  return coat;
}

const Recipe kRaincoat("Outfits/raincoat", [](Output& out) {
  SaveOutfit(
      out, "skin_01",
      {{"Role01_shoes_11", Shoes({ShoeCut::Boot, kPuddle, kNavy, kWhite, .29f})},
       {"Role01_skirt_02", Raincoat()},
       {"Role01_hair_01_02", BobAndRainHat()}},
      stance::Easy().Right(arm::kPalmUp.Moved({.03f, .06f, 0})).Head({-5, 8, 5}).Feeling({Eyes::Up, Mouth::Grin, .7f}));
});

}  // namespace
}  // namespace nayvo::bake
