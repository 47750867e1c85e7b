/*
 * Builds a ponytail, a dotted dress and legs in socks, and saves them with pumps as one outfit.
 * The legs are a part of their own here, tied to the dress through the shared hem height.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kCherry = 0xff6f7d;
constexpr float kHem = .46f;

Garment Ponytail() {
  Garment hair;
  AddPonytail(hair, kCherry);
  AddHoopEarrings(hair);
  return hair;
}

Garment Dress() {
  const Fabric dots(pattern::Dots(kTeal, kWhite), .07f);
  Garment dress;
  AddTop(dress, {.fabric = dots, .ease = .007f, .neckline = 1.275f, .trim = kWhite});
  AddSleeves(dress,
             {.fabric = dots, .length = .135f, .ease = .006f, .puff = .011f, .cuff = kWhite, .cuffLength = .018f});
  AddSkirt(dress, {.fabric = dots, .hem = kHem, .flare = .12f, .border = kWhite});
  AddBelt(dress, kWaistHeight, .007f, kCherry);
  return dress;
}

Garment LegsInSocks() {
  Garment legs;
  // The legs reach .66 while the dress ends at .46, so their upper end is covered.
  AddLegs(legs, kHem + .2f);
  AddLegBands(legs, .055f, .135f, Profile(.0295f), kWhite);
  // The turned-over cuff overlaps the sock from .122 to .135 and stands further out, which hides
  // the sock's upper edge.
  AddLegBands(legs, .122f, .146f, Profile(.034f), kWhite);
  return legs;
}

const Recipe kPolkaDots("Outfits/polka_dots", [](Output& out) {
  SaveOutfit(out, "skin_19",
             {{"Role01_hair_09", Ponytail()},
              {"Role01_shoes_24", Shoes({ShoeCut::Pump, kCherry, 0xb8485a})},
              {"Role01_short_05", LegsInSocks()},
              {"Role01_skirt_09", Dress()}},
             stance::Easy().Mirrored().Right(arm::kOnHip).Left(arm::kVictory).Feeling(face::kWinking));
});

}  // namespace
}  // namespace nayvo::bake
