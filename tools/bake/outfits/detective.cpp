/*
 * Builds a creased fedora on a bob, a belted trench coat over a red top, and plaid trousers, and
 * saves them with loafers as one outfit. The coat is layered by ease, the distance from the body:
 * whatever should show on top needs the larger value.
 */
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kCamel = 0xdcae78;
constexpr Tint kChocolate = 0x7a4a38;

Garment BobAndFedora() {
  // The hat and its band are added separately, so both must get this same tilt to stay aligned.
  const Vec3 tilt(-13, 0, -7);
  Garment hair;
  AddBob(hair);
  // Presses a crease of up to .03 along the middle of the crown, fading out towards height .1. The
  // brim is joined afterwards and so keeps its shape.
  Shape crown = Crown(.17f).Warp([](Vec3 p) { return p - kUp * .03f * Bump(0, .05f, p.x) * Ramp(.1f, .17f, p.y); });
  AddHat(hair, crown.Join(Brim(.275f, -.012f)).Paint(kChocolate), tilt);
  AddHat(hair, HatBand(0xd9464e), tilt);
  return hair;
}

Garment TrenchCoat() {
  constexpr float kEase = .016f;
  Garment coat;
  // This inner layer, at .003, shows in the vee of the camel top, which lies at .016.
  AddTop(coat, {.fabric = 0xd9464e, .hem = 1.15f, .ease = .003f, .neckline = kNeckHeight});
  AddBand(coat, kNeckHeight + .008f, .04f, .006f, 0xd9464e);
  AddTop(coat, {.fabric = kCamel, .ease = kEase, .neckline = 1.2f, .vee = true, .trim = kCamel.Lighter(.25f)});
  AddCollar(coat, Collar::Pointed, kEase + .004f, kCamel.Lighter(.25f), 26);
  AddSleeves(coat, {.fabric = kCamel, .length = .415f, .ease = .012f});
  AddArmBands(coat, .355f, .378f, .022f, kChocolate);
  AddSkirt(coat, {.fabric = kCamel, .hem = .44f, .flare = .075f, .ease = kEase, .folds = 7, .foldDepth = .007f});
  AddBelt(coat, kWaistHeight, kEase + .001f, kChocolate);
  for (const float x : {-.04f, .04f}) {
    AddButtons(coat, {{x, 1.15f}, {x, 1.08f}}, kEase, kChocolate, .01f);
    // The lower buttons sit further out as the skirt flares: .029 at height .94 and .044 at .87.
    AddButtons(coat, {{x, .94f}}, kEase + .013f, kChocolate, .01f);
    AddButtons(coat, {{x, .87f}}, kEase + .028f, kChocolate, .01f);
  }
  return coat;
}

Garment CheckedTrousers() {
  Garment trousers;
  AddTrousers(trousers, {.fabric = {pattern::Plaid(0x5c5570, 0x9d95b5, kCamel), .07f},
                         .ease = .002f,
                         .hemRadius = .04f,
                         .socks = Tint(0xd9464e)});
  return trousers;
}

const Recipe kDetective("Outfits/detective", [](Output& out) {
  SaveOutfit(out, "skin_17",
             {{"Role01_skirt_07", TrenchCoat()},
              {"Role01_short_04", CheckedTrousers()},
              {"Role01_hair_08", BobAndFedora()},
              {"Role01_shoes_23", Shoes({ShoeCut::Loafer, kChocolate, 0x4a2e28, kGold})}},
             stance::Easy().Right(arm::kUnderChin).Left(arm::kOnHip).Feeling(face::kSly));
});

}  // namespace
}  // namespace nayvo::bake
