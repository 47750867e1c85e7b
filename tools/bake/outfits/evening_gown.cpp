/*
 * Builds a top knot with a tiara and a long two-tiered gown, and saves them with pumps as one
 * outfit. The tiara's points and its rod share one list of places on the scalp, so they stay
 * together when the spacing changes. Gold trimmings and the silk finish recur through the gown.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kVelvet = 0xd93a5f;
constexpr Finish kSilk{.gloss = .22f, .rim = .2f, .receive = .5f};

Garment HairAndTiara() {
  Garment hair;
  AddTopKnot(hair, kGold);
  AddHoopEarrings(hair);
  std::vector<Vec3> band;
  // Goes from one side to the other in order, because the rod below follows the places as listed.
  // The heights fall from .062 in the middle to .048 and .034, and each ball sits on its cone's
  // tip.
  for (const float step : {-2, -1, 0, 1, 2}) {
    band.push_back(Scalp(step * 27, 58, .034f));
    const float height = .062f - std::abs(step) * .014f;
    Shape point = Cone(.014f, .003f, height, 8).Paint(kGold).Join(Ball(.011f, 10).At({0, height, 0}));
    AddToHead(hair, point.With(kTrinket).Turn({12, step * 27, 0}).At(band.back()));
  }
  AddToHead(hair, Rod(band, .009f).Paint(kGold).With(kTrinket));
  return hair;
}

Garment Gown() {
  const Fabric silk(kVelvet, kSilk);
  const Fabric sparkling(pattern::Motif(kVelvet.Darker(.25f), kGold, StarOutline(.13f, 4, .4f)), .1f, kSilk);
  Garment gown;
  AddTop(gown, {.fabric = silk, .ease = .007f, .neckline = 1.245f, .trim = kGold});
  AddSleeves(gown, {.fabric = silk, .length = .11f, .ease = .006f, .puff = .016f, .cuff = kGold, .cuffLength = .014f});
  AddArmBands(gown, .38f, .395f, .005f, kGold);
  AddSkirt(gown, {.fabric = sparkling, .hem = .09f, .flare = .19f, .folds = 9, .foldDepth = .02f, .border = kGold});
  // The shorter tier ends at .7 and hangs over the sparkling one, which goes down to .09.
  AddSkirt(
      gown,
      {.fabric = silk, .hem = .7f, .flare = .094f, .ease = .012f, .folds = 9, .foldDepth = .011f, .border = kGold});
  AddBand(gown, kWaistHeight, .034f, .01f, {kGold, kTrinket});
  // Seven pearls in a symmetrical curve, lowest at 1.273, which is above the neckline at 1.245.
  AddButtons(gown,
             {{-.036f, 1.299f},
              {-.028f, 1.286f},
              {-.015f, 1.277f},
              {0, 1.273f},
              {.015f, 1.277f},
              {.028f, 1.286f},
              {.036f, 1.299f}},
             .002f, kWhite, .0075f);
  // The legs go up to .3, well above the hem at .09, so their upper end stays under the skirt.
  AddLegs(gown, .3f);
  return gown;
}

const Recipe kEveningGown("Outfits/evening_gown", [](Output& out) {
  SaveOutfit(out, "skin_15",
             {{"Role01_hair_06", HairAndTiara()},
              {"Role01_shoes_21", Shoes({ShoeCut::Pump, kGold, kMustard, kVelvet})},
              {"Role01_skirt_05", Gown()}},
             stance::Easy().Right(arm::kPalmUp).Left(arm::kOnHeart).Head({-2, 0, 6}));
});

}  // namespace
}  // namespace nayvo::bake
