/*
 * Builds pigtails under a cap with a flower, and dungarees over a plaid shirt, and saves them with
 * boots as one outfit. Shirt and dungarees form a single garment, so the order of the layers rests
 * on their ease alone.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kDungaree = 0x5b8fd6;
constexpr Tint kCarrot = 0xff8f4d;

Garment PigtailsAndCap() {
  Garment hair;
  AddPigtails(hair, kMustard);
  AddPeakedCap(hair, kTeal.Lighter(.3f), kMustard);
  AddHat(hair,
         Extrude(FlowerOutline(.036f), .01f).Join(Ball(.012f).Paint(kGold)).Turn({-16, 0, 0}).At({0, .07f, .182f}));
  return hair;
}

Garment Overalls() {
  constexpr float kEase = .007f;
  const Fabric flannel(pattern::Plaid(kCarrot, kWhite, 0xc4482e), .06f);
  Garment overalls;
  AddTop(overalls, {.fabric = flannel, .ease = kEase});
  AddCollar(overalls, Collar::Pointed, kEase, kCream, 5);
  AddSleeves(overalls, {.fabric = flannel, .length = .28f, .cuff = kCream});
  // At .011 the trousers clear the shirt, which lies at .007.
  AddTrousers(overalls, {.fabric = kDungaree,
                         .waist = 1.03f,
                         .hem = .22f,
                         .ease = .011f,
                         .hemRadius = .06f,
                         .turnUp = kDungaree.Lighter(.45f)});
  AddBand(overalls, 1.03f, .04f, kEase, kDungaree);
  // The bib is centred at 1.105 and .17 high, so it runs from 1.02 to 1.19. Its lower edge dips
  // below the waist at 1.03, which leaves no gap between them.
  AddPatch(overalls, RoundedOutline({.14f, .17f}, .02f), {0, 1.105f}, kEase + .002f, kDungaree);
  // The pocket needs more ease than the bib it lies on: .016 against .009.
  AddPatch(overalls, RoundedOutline({.066f, .054f}, .016f), {0, 1.105f}, kEase + .009f, kDungaree.Lighter(.3f));
  AddBraces(overalls, .056f, 1.17f, kEase, kDungaree);
  // The buttons cover the spots where the braces meet the bib, near 1.17.
  AddButtons(overalls, {{-.054f, 1.172f}, {.054f, 1.172f}}, kEase + .009f, kGold, .01f);
  return overalls;
}

const Recipe kGardener("Outfits/gardener", [](Output& out) {
  SaveOutfit(out, "skin_18",
             {{"Role01_hair_10", PigtailsAndCap()},
              {"Role01_shoes_25", Shoes({ShoeCut::Boot, kLeaf, 0x7a5a44, kLeaf, .23f})},
              {"Role01_short_06", Overalls()}},
             stance::Easy().Arms(arm::kOnHip).Head({-2, 0, -5}).Feeling(face::kCheerful));
});

}  // namespace
}  // namespace nayvo::bake
