/*
 * Turns the shared Onesie into a panda with dark limbs, round ears, a tail and a sprig of leaves,
 * and saves it with paws.
 */
#include "bake/outfits/onesie.h"
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kCharcoal = 0x574a63;

Garment PandaSuit() {
  Garment suit = Onesie({.fur = kChina, .belly = kWhite, .limbs = kCharcoal, .trim = kCharcoal.Lighter(.15f)});
  Shape ear =
      Ball({.062f, .06f, .03f}).Paint(kCharcoal).Join(Ball({.034f, .032f, .014f}).At({0, .004f, .021f}).Paint(kRose));
  AddPairToHead(suit, ear.At(OnHood(84, 46) * 1.12f));
  AddOnBack(suit, Ball(.042f).At({0, 0, -.025f}).Paint(kCharcoal), .9f, .02f);
  // Each leaf is raised by its own half length before it is turned, so all three fan out from one
  // point. At .049 they clear the belly, whose padding peaks at .043.
  for (const float degrees : {-42.f, 0.f, 42.f}) {
    AddOnFront(suit, Ball({.013f, .04f, .004f}, 10).At({0, .04f, 0}).Turn({0, 0, degrees}).Paint(kLeaf), {0, 1.01f},
               .049f);
  }
  return suit;
}

const Recipe kPanda("Outfits/panda", [](Output& out) {
  SaveOutfit(out, "skin_09", {{"Role01_lianti_01", PandaSuit()}, {"Role01_shoes_02", Paws(kCharcoal, kRose)}},
             stance::Easy().Right(arm::kWaving).Left(arm::kOnTummy.Moved({0, 0, .03f})).Feeling(face::kJoyful));
});

}  // namespace
}  // namespace nayvo::bake
