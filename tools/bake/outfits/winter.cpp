/*
 * Bakes a winter outfit as four garments, each built up part by part by its own function. The
 * recipe at the end calls these builders, pairs each result with the name of a role part and saves
 * the set with a waving pose.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kGlacier = 0x7fd4f0;
constexpr Tint kBerry = 0xf45fa6;

Garment HairAndHat() {
  Garment hair;
  AddPigtails(hair, kWhite);
  AddBobbleHat(hair, kBerry, kWhite);
  return hair;
}

Garment PufferAndScarf() {
  constexpr float kEase = .02f;
  const Fabric quilt(kGlacier, {.gloss = .2f, .receive = .5f});
  const Picture wool = pattern::Stripes(kBerry, kWhite, .3f);
  Garment jacket;
  AddTop(jacket, {.fabric = quilt, .hem = .9f, .ease = kEase});
  // Five bands, starting at .925, .993, 1.061, 1.129 and 1.197. The step is shorter than the .078
  // given to each, and the extra .007 of ease sets them proud of the jacket.
  for (float height = .925f; height < 1.22f; height += .068f) AddBand(jacket, height, .078f, kEase + .007f, quilt);
  AddSleeves(jacket, {.fabric = quilt, .length = .42f, .ease = .014f, .cuff = kWhite});
  // Four bands, starting at .05, .13, .21 and .29. Each ends .006 before the next starts, and the
  // last ends at .364, short of the sleeve's .42.
  for (float from = .05f; from < .36f; from += .08f) AddArmBands(jacket, from, from + .074f, .023f, kGlacier);
  jacket.Add(Ring(.06f, .028f, 24, 10)
                 .Turn({12, 0, 0})
                 .At({0, kNeckHeight - .004f, 0})
                 .Wrap(pattern::Bars(kBerry, kWhite, .3f), {8, 1}),
             Region::Trunk);
  AddOnFront(jacket, Box({.056f, .21f, .018f}, .008f, .001f).Turn({0, 0, -5}).Wrap(wool, {1, 4}), {-.04f, 1.175f},
             kEase + .022f);
  return jacket;
}

Garment SkiTrousers() {
  Garment trousers;
  AddTrousers(trousers, {.fabric = {pattern::Motif(0x6f5fc9, kWhite, StarOutline(.12f, 6, .5f)), .09f},
                         .waist = .97f,
                         .hem = .2f,
                         .ease = .004f,
                         .hemRadius = 0});
  return trousers;
}

Garment SnowBoots() {
  Garment boots = Shoes({ShoeCut::Boot, kBerry, kWhite, kWhite, .24f});
  // The profile is keyed by the same heights as the band, .21 to .28, and bulges to .063 halfway.
  // Move both together.
  AddLegBands(boots, .21f, .28f, Profile{{.21f, .05f}, {.245f, .063f}, {.28f, .052f}}, kWhite);
  return boots;
}

const Recipe kWinter("Outfits/winter", [](Output& out) {
  SaveOutfit(
      out, "skin_03",
      {{"Role01_hair_03", HairAndHat()},
       {"Role01_shoes_09", SnowBoots()},
       {"Role01_short_02", SkiTrousers()},
       {"Role01_Tshirt_02", PufferAndScarf()}},
      stance::Easy().Right(arm::kWaving.Moved({.02f, 0, 0})).Feeling({Eyes::Happy, Mouth::Grin, .5f, 0, 0, true}));
});

}  // namespace
}  // namespace nayvo::bake
