/*
 * Bakes a witch outfit from a hat with long hair, a robe and a pair of boots. Each builder returns
 * a finished garment, and the recipe saves all three under their role names with a winking pose.
 * The skirt and the legs of the robe both depend on the shared hem height.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kMidnight = 0x6246ad;
constexpr Tint kPumpkin = 0xff9a3d;
constexpr float kHem = .4f;

Garment HairAndHat() {
  Garment hair;
  AddLongHair(hair, {0xd9602e, 0xffb066});
  // Runs from the start of the path to its end. The radius falls from .19 to 0, which closes the
  // bent tip to a point.
  const Profile taper{{0, .19f}, {.3f, .135f}, {.7f, .05f}, {1, 0}};
  Shape hat = Sweep({{0, .005f, 0}, {0, .11f, 0}, {0, .22f, -.01f}, {.05f, .31f, -.03f}, {.15f, .31f, -.04f}}, taper,
                    {.sides = 24});
  // The brim is joined before the paint, so one tint covers both.
  AddHat(hair, hat.Join(Brim(.33f, .018f)).Paint(kMidnight));
  AddHat(hair, HatBand(kPumpkin).Scale({.95f, 1, .95f}));
  AddHat(hair, Extrude(StarOutline(.048f), .014f).At({0, .045f, .19f}).Paint(kGold).With(kTrinket));
  return hair;
}

Garment Robe() {
  constexpr float kEase = .008f;
  const Fabric starry(pattern::Motif(kMidnight, kGold, StarOutline(.13f)), .12f);
  Garment robe;
  AddTop(robe, {.fabric = kMidnight, .ease = kEase});
  AddCollar(robe, Collar::Pointed, kEase, kLilac, 4);
  AddOnFront(robe, Bow(.085f, kPumpkin), {0, 1.265f}, .022f);
  AddCords(robe, {{-.026f, 1.19f}, {.026f, 1.145f}}, kEase, .003f, kGold);
  AddCords(robe, {{-.026f, 1.13f}, {.026f, 1.085f}}, kEase, .003f, kGold);
  AddSleeves(robe, {.fabric = kMidnight, .length = .38f, .ease = .005f, .puff = .008f, .bell = .026f});
  AddSkirt(robe, {.fabric = starry, .hem = kHem, .flare = .125f, .folds = 9, .foldDepth = .018f, .border = kPumpkin});
  AddBelt(robe, kWaistHeight, kEase, kPumpkin);
  // Tied to the hem so that the stockings follow any change in the skirt's length: .4 gives .6
  // here.
  AddLegs(robe, kHem + .2f, Fabric(pattern::Stripes(kPumpkin, kMidnight, .5f), .06f));
  return robe;
}

Garment CurledBoots() {
  Garment boots = Shoes({ShoeCut::Boot, kMidnight.Darker(.3f), kPumpkin, kLilac, .17f});
  const Shape toe = Sweep({{0, .03f, .1f}, {0, .04f, .15f}, {0, .08f, .17f}}, Profile{{0, .028f}, {1, .004f}});
  // The toe and the ball are painted before they are joined, so each keeps its own tint, while the
  // finish set last covers both. The ball sits .004 above the end of the toe's path.
  AddToShoes(
      boots,
      toe.Copy().Paint(kMidnight.Darker(.3f)).Join(Ball(.011f).At({0, .084f, .17f}).Paint(kGold)).With(kTrinket));
  return boots;
}

const Recipe kWitch("Outfits/witch", [](Output& out) {
  SaveOutfit(out, "skin_07",
             {{"Role01_hair_01", HairAndHat()}, {"Role01_shoes_19", CurledBoots()}, {"Role01_skirt_01", Robe()}},
             stance::Easy().Right(arm::kWaving).Left(arm::kOnHip).Feeling(face::kWinking));
});

}  // namespace
}  // namespace nayvo::bake
