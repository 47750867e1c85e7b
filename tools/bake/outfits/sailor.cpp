/*
 * Builds pigtails under a sailor's cap and a striped top, and saves them with trousers and shoes.
 * Those last two are not borrowed here: this recipe writes the files that the chef and football
 * outfits rely on.
 */
#include "bake/outfits/outfit.h"
#include "bake/outfits/shared_parts.h"

namespace nayvo::bake {
namespace {

Garment HairAndCap() {
  const Vec3 tilt(-18, 0, 10);
  Garment hair;
  AddPigtails(hair, 0xf2615c);
  // The outline starts and ends at radius 0, which closes the cap below and above. All three
  // pieces share one tilt so that they stay stacked.
  AddHat(hair, Lathe({{0, .02f}, {.17f, .02f}, {.175f, .06f}, {.225f, .1f}, {.19f, .14f}, {0, .15f}}, 28, 2), tilt);
  AddHat(hair, Cylinder(.182f, .046f, .012f).At({0, .012f, 0}).Paint(kNavy), tilt);
  // The ball's lower end, at .13, sinks into the cap, whose top is at .15.
  AddHat(hair, Ball(.032f).At({0, .162f, 0}).Paint(0xf2615c), tilt);
  return hair;
}

Garment StripedTop() {
  constexpr float kEase = .008f;
  const Fabric stripes(pattern::Stripes(kWhite, 0x4f7fd9, .4f), .036f);
  Garment top;
  AddTop(top, {.fabric = stripes, .hem = 1.01f, .ease = kEase});
  AddSleeves(top, {.fabric = stripes, .length = .32f, .ease = .006f, .cuff = kNavy, .cuffLength = .024f});
  AddCollar(top, Collar::Pointed, kEase, kNavy, 4);
  AddOnFront(top, Bow(.115f, 0xf2615c), {0, 1.25f}, .022f);
  return top;
}

const Recipe kSailor("Outfits/sailor", [](Output& out) {
  const Arm salute{{.2f, 1.5f, .15f}, {-.8f, .6f, 0}, {0, -1, .3f}, {1, -.3f, 0}, grip::kFlat, Anchor::Head};
  SaveOutfit(out, "skin_06",
             {{"Role01_hair_05_01", HairAndCap()},
              {"Role01_Tshirt_01", StripedTop()},
              {"Role01_short_01", NavyTrousers()},
              {"Role01_shoes_16", Plimsolls()}},
             stance::Easy().Right(salute).Left(arm::kOnHip).Feeling(face::kWinking));
});

}  // namespace
}  // namespace nayvo::bake
