/*
 * Builds a cook's hair with toque and a jacket with apron, and saves them with shoes and the
 * shared navy trousers. The trousers are marked as borrowed, so their files come from the sailor's
 * recipe and must exist under the same name. Each garment starts empty and is filled piece by
 * piece.
 */
#include "bake/outfits/outfit.h"
#include "bake/outfits/shared_parts.h"

namespace nayvo::bake {
namespace {

constexpr Tint kTomato = 0xf2544f;

Garment HairAndToque() {
  Garment hair;
  AddTuckedHair(hair, kChestnut, true);
  Hairdresser hairdresser(hair, kChestnut);
  hairdresser.Gather(Scalp(180, 4, .012f));
  hairdresser.Bun(Scalp(180, -14, .05f), .062f);
  Shape toque = Cylinder(.183f, .11f, .014f).At({0, .008f, 0}).Join(Ball({.16f, .09f, .16f}).At({0, .21f, 0}));
  // Steps of 45 degrees give eight puffs, from 0 to 315. Each ball is moved .13 out before it is
  // turned, so the turn carries it round the toque's axis.
  for (float degrees = 0; degrees < 360; degrees += 45)
    toque.Join(Ball(.092f, 14).At({0, .17f, .13f}).Turn({0, degrees, 0}));
  AddHat(hair, toque.Paint(kChina), {-15, 0, -5});
  return hair;
}

Garment WhitesAndApron() {
  constexpr float kEase = .017f;
  Garment whites;
  AddTop(whites, {.fabric = kChina, .hem = .9f, .ease = kEase});
  AddSleeves(whites, {.fabric = kChina, .length = .33f, .ease = .012f, .cuff = kTomato, .cuffLength = .03f});
  for (const float x : {-.04f, .04f}) AddButtons(whites, {{x, 1.2f}, {x, 1.14f}, {x, 1.08f}}, kEase, kNavy, .009f);
  AddBand(whites, kNeckHeight, .032f, .009f, kTomato);
  AddOnFront(whites, Bow(.08f, kTomato).Turn({0, 0, 25}), {-.015f, 1.29f}, .024f);
  // The apron lies at .02 against the jacket's .017, which keeps the two cloths from coinciding,
  // and its arc of 170 leaves the back open.
  AddSkirt(whites, {.fabric = {pattern::Bars(kTomato, kWhite, .2f), .035f},
                    .hem = .6f,
                    .flare = .014f,
                    .ease = kEase + .003f,
                    .foldDepth = .002f,
                    .arc = 170});
  AddBand(whites, kWaistHeight, .026f, kEase + .002f, kTomato);
  AddOnBack(whites, Bow(.12f, kTomato), kWaistHeight, .032f);
  return whites;
}

const Recipe kChef("Outfits/chef", [](Output& out) {
  SaveOutfit(out, "skin_04",
             {{"Role01_Tshirt_04", WhitesAndApron()},
              {"Role01_shoes_07", Shoes({ShoeCut::Loafer, kChina, kWood, kTomato})},
              {"Role01_hair_04", HairAndToque()},
              {.name = "Role01_short_01", .garment = NavyTrousers(), .borrowed = true}},
             stance::Easy().Right(arm::kThumbUp.Moved({.04f, .02f, 0})).Left(arm::kOnHip).Feeling(face::kWinking));
});

}  // namespace
}  // namespace nayvo::bake
