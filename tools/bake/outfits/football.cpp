/*
 * Builds a ponytail with headband, a numbered jersey, and shorts with long socks, and saves them
 * as one outfit. The shoes are borrowed from the sailor, whose recipe writes their files.
 */
#include "bake/outfits/outfit.h"
#include "bake/outfits/shared_parts.h"

namespace nayvo::bake {
namespace {

constexpr Tint kClub = 0x2fb56b;

Garment HairAndBand() {
  Garment hair;
  AddPonytail(hair, kClub);
  AddHeadband(hair, kWhite);
  return hair;
}

Garment Jersey() {
  constexpr float kEase = .014f;
  Picture number(256, 192);
  // The picture is 4 to 3 and printed .12 high, so its 84 degrees must span about .16 for the dot
  // to look round.
  number.Dot({128, 96}, 80, kWhite).Text("10", {126, 96}, 104, kClub.Darker(.4f));
  Garment jersey;
  AddTop(jersey, {.fabric = {pattern::Bars(kClub, kClub.Lighter(.3f), .5f), .078f},
                  .hem = .92f,
                  .ease = kEase,
                  .neckline = 1.262f,
                  .vee = true,
                  .trim = kWhite});
  AddPrint(jersey, number, 1.09f, 1.21f, 84, kEase);
  AddBand(jersey, .92f, .018f, kEase - .004f, kWhite);
  AddSleeves(jersey, {.fabric = kClub, .length = .14f, .cuff = kWhite, .cuffLength = .02f});
  AddArmBands(jersey, .365f, .405f, .006f, kMustard);
  return jersey;
}

Garment ShortsAndSocks() {
  // Makes a radius function that follows the leg at a given distance. The inner lambda has to
  // capture by value, because it outlives the call that holds `ease`.
  const auto sock = [](float ease) { return [=](float height) { return Woman().LegRadius(height) + ease; }; };
  Garment shorts;
  AddTrousers(shorts, {.fabric = kChina, .waist = .97f, .hem = .55f, .hemRadius = .071f});
  // Starts .004 below the shorts' hem and lies .001 outside it, which covers the edge.
  AddLegBands(shorts, .546f, .568f, Profile(.072f), kClub);
  AddLegBands(shorts, .06f, .42f, sock(.004f), kClub);
  // The upper ring runs from .4 to .422 and so hides the sock's top edge at .42.
  for (const float height : {.365f, .4f}) AddLegBands(shorts, height, height + .022f, sock(.007f), kWhite);
  return shorts;
}

const Recipe kFootball("Outfits/football", [](Output& out) {
  SaveOutfit(out, "skin_02",
             {{"Role01_hair_05", HairAndBand()},
              {"Role01_Tshirt_03", Jersey()},
              {"Role01_short_03", ShortsAndSocks()},
              {.name = "Role01_shoes_16", .garment = Plimsolls(), .borrowed = true}},
             stance::Easy().Right(arm::kFistRaised).Left(arm::kOnHip).Feeling({Eyes::Open, Mouth::Laugh, .5f}));
});

}  // namespace
}  // namespace nayvo::bake
