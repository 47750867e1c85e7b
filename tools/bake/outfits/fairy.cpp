/*
 * Builds a crown of flowers on a bob and a petal dress with wings, and saves them with pumps as
 * one outfit. The dress is layered from the longest skirt inwards to the shortest on the outside,
 * and the wings are made as a single shape and added to its back.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kSpring = 0x9be3b4;
constexpr Tint kPetal = 0xffb3d4;
constexpr float kHem = .44f;

Garment FlowerCrown() {
  constexpr Tint kBlooms[] = {kPetal, kWhite, kLilac};
  Garment hair;
  AddBob(hair, {0xe87fa8, 0xffc9de});
  // Eleven blooms from -160 to 160, 32 degrees apart, which leaves a gap of 40 at the back. The
  // colours repeat every three.
  for (int i = 0; i < 11; ++i) AddHairFlower(hair, -160 + i * 32.f, 42, kBlooms[i % 3]);
  return hair;
}

Shape Wings() {
  const Outline wing =
      PathOutline("M 0 0 C 6 24 30 40 40 30 C 46 20 30 4 12 -2 C 30 -8 34 -24 25 -28 C 14 -30 4 -14 0 0 Z", .01f, 8);
  Shape right = Extrude(wing, .008f, .003f).PaintBy([](Vec3 p) {
    return kWhite.Mixed(0xa8c8ff, Ramp(.05f, .42f, glm::length(p)));
  });
  // The third number of each spot is its radius, not a depth: the first lies at (.31, .25) and is
  // .04 wide from its centre.
  for (const Vec3 spot : {Vec3(.31f, .25f, .04f), Vec3(.21f, .13f, .024f), Vec3(.21f, -.19f, .03f)}) {
    right.Join(Ball({spot.z, spot.z, .008f}, 14).At({spot.x, spot.y, 0}).Paint(kPetal));
  }
  // Finish and turn come before the mirroring, so that the left wing gets both and sweeps back by
  // the same angle.
  right.With({.gloss = .3f, .glow = .5f, .occluded = false}).Turn({0, 22, 0});
  return right.Join(right.Mirrored());
}

Garment PetalDress() {
  Garment dress;
  AddTop(dress, {.fabric = kSpring, .ease = .007f, .neckline = 1.26f, .trim = kPetal});
  AddSleeves(dress,
             {.fabric = kPetal, .length = .1f, .ease = .006f, .puff = .013f, .cuff = kWhite, .cuffLength = .012f});
  // The three tiers end at .44, .57 and .72, and each shorter one has more ease, so it hangs over
  // the one before.
  AddSkirt(dress, {.fabric = kPetal, .hem = kHem, .flare = .125f, .foldDepth = .014f, .border = kWhite});
  AddSkirt(dress,
           {.fabric = kWhite.Mixed(kSpring, .4f), .hem = .57f, .flare = .135f, .ease = .009f, .foldDepth = .014f});
  AddSkirt(dress, {.fabric = kSpring, .hem = .72f, .flare = .118f, .ease = .012f, .foldDepth = .013f});
  AddBand(dress, kWaistHeight, .03f, .01f, kLeaf);
  AddOnFront(dress, Extrude(FlowerOutline(.034f), .01f).Paint(kPetal).Join(Ball(.012f).Paint(kGold)), {0, kWaistHeight},
             .022f);
  AddOnBack(dress, Wings(), 1.17f, .012f);
  AddLegs(dress, kHem + .2f, kWhite);
  return dress;
}

const Recipe kFairy("Outfits/fairy", [](Output& out) {
  SaveOutfit(out, "skin_14",
             {{"Role01_shoes_13", Shoes({ShoeCut::Pump, kSpring, kLeaf, kPetal})},
              {"Role01_skirt_03", PetalDress()},
              {"Role01_hair_02_01", FlowerCrown()}},
             stance::Easy().Arms(arm::kTogether).Head({0, 0, 8}).Feeling(face::kCheerful));
});

}  // namespace
}  // namespace nayvo::bake
