/*
 * Dresses the shared Onesie up as a pink rabbit with ears, a tail and a bow, then saves it with
 * paws as one outfit.
 */
#include "bake/outfits/onesie.h"
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kFur = 0xffc4d8;

Garment BunnySuit() {
  Garment suit = Onesie({.fur = kFur, .belly = kWhite, .limbs = kFur, .trim = kWhite});
  Shape ear = Ball({.05f, .13f, .024f}).Paint(kFur).Join(Ball({.029f, .095f, .014f}).At({0, 0, .015f}).Paint(0xff8fb0));
  ear.At({0, .11f, 0});
  // Copy leaves `ear` unposed, so it can be bent and placed again for the other side.
  AddToHead(suit, ear.Copy().Turn({0, 0, -12}).At(OnHood(80, 66)));
  // The second ear flops: its bend sets in at height .06 and grows towards .26, pivoting at .1, so
  // the root stays straight.
  ear.Warp([](Vec3 p) { return AngleAxis(38 * Ramp(.06f, .26f, p.y), kForward) * (p - kUp * .1f) + kUp * .1f; });
  AddToHead(suit, ear.Turn({0, 0, 14}).At(OnHood(-80, 66)));
  AddOnBack(suit, Ball(.055f).At({0, 0, -.035f}), .9f, .02f);
  AddOnFront(suit, Bow(.1f, kTeal), {0, 1.265f}, .028f);
  return suit;
}

const Recipe kBunny("Outfits/bunny", [](Output& out) {
  const Arm paw{{.11f, 1.19f, .2f}, {0, -.3f, 1}, -kUp, {.4f, -1, 0}, grip::kCupped};
  SaveOutfit(out, "skin_08", {{"Role01_lianti", BunnySuit()}, {"Role01_shoes_18", Paws(kWhite, 0xff9fbd)}},
             stance::Easy().Arms(paw).Head({0, 0, 8}).Feeling(face::kCheerful));
});

}  // namespace
}  // namespace nayvo::bake
