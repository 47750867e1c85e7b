/*
 * Builds a gingham dress with a cream apron, and saves it with pumps and the everyday hair. The
 * hair is borrowed: it is built here for the icon, while its files come from the everyday recipe.
 */
#include "bake/outfits/everyday.h"
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kStrawberry = 0xf5566b;

Garment GinghamDress() {
  constexpr float kEase = .007f;
  const Fabric gingham(pattern::Gingham(kWhite, kStrawberry), .05f);
  // Kept in a variable so that the legs can be measured from its hem.
  const SkirtStyle skirt{.fabric = gingham, .hem = .42f, .flare = .11f, .border = kStrawberry};
  Garment dress;
  AddTop(dress, {.fabric = gingham, .ease = kEase});
  AddCollar(dress, Collar::Round, kEase, kWhite);
  AddSleeves(dress,
             {.fabric = gingham, .length = .19f, .ease = .006f, .puff = .012f, .cuff = kWhite, .cuffLength = .024f});
  AddSkirt(dress, skirt);
  // The apron's skirt covers an arc of 105 and ends at .58, above the dress at .42.
  AddSkirt(
      dress,
      {.fabric = kCream, .hem = .58f, .flare = .108f, .ease = .014f, .foldDepth = .009f, .arc = 105, .border = kWhite});
  AddPatch(dress, RoundedOutline({.125f, .16f}, .03f), {0, 1.095f}, kEase, kCream);
  // The heart lies .01 above the bib, which shares the bodice's ease.
  AddOnFront(dress, Extrude(HeartOutline(.055f), .008f, .003f).Paint(kStrawberry), {0, 1.115f}, kEase + .01f);
  AddBand(dress, kWaistHeight, .034f, .01f, kCream);
  AddOnBack(dress, Bow(.2f, kCream), kWaistHeight, .03f);
  // Reaches .2 above the hem, to .62, so the legs don't end in sight.
  AddLegs(dress, skirt.hem + .2f);
  AddLegBands(dress, .055f, .15f, Profile(.0305f), kWhite);
  return dress;
}

const Recipe kPicnic("Outfits/picnic", [](Output& out) {
  SaveOutfit(out, "skin_13",
             {{.name = "Role01_hair", .garment = EverydayHair(), .borrowed = true},
              {"Role01_skirt_04", GinghamDress()},
              {"Role01_shoes_14", Shoes({ShoeCut::Pump, kLeaf, kLeaf.Darker(.5f)})}},
             stance::Easy().Arms(arm::kPalmUp).Head({0, 0, -7}).Feeling(face::kJoyful));
});

}  // namespace
}  // namespace nayvo::bake
