/*
 * Builds and saves the model of the father. One `Garment`, made for his figure, passes through a
 * series of helpers that each add shapes to it: hair, glasses, shirt and vest, trousers, shoes.
 * `Character` then joins the result to the body. Layers are kept apart by their ease, the distance
 * from the body, so whatever is worn outside needs the larger one.
 */
#include "bake/cast/body.h"
#include "bake/frame/recipe.h"
#include "bake/garments/bottoms.h"
#include "bake/garments/headwear.h"
#include "bake/garments/locks.h"
#include "bake/garments/shoes.h"
#include "bake/garments/tops.h"
#include "bake/garments/trimmings.h"
#include "bake/kit/export.h"
#include "bake/kit/patterns.h"

namespace nayvo::bake {
namespace {

void AddSilverHair(Garment& garment) {
  Hairdresser hair(garment, kSilver);
  hair.Cap(.135f, -.118f);
  // Two rows run back along each side. Both sides end at 186, past the middle of the back at 180,
  // so their tips cross there and leave no gap.
  for (const float s : {1.f, -1.f}) {
    for (const float row : {0.f, 1.f}) {
      hair.Lock({Scalp(s * (66 + row * 6), 26 - row * 22, -.006f), Scalp(s * 92, 24 - row * 16, .012f),
                 Scalp(s * 130, 18 - row * 24, .014f), Scalp(s * 186, 10 - row * 28, .002f)},
                {.width = .036f, .peak = .35f});
    }
    // Both halves of the moustache start from the same point on the middle line, so they meet
    // under the nose.
    hair.Lock(
        {{0, -.076f, .15f}, {s * .024f, -.08f, .152f}, {s * .052f, -.09f, .138f}, {s * .078f, -.08f, .12f}},
        {.width = .016f, .flatness = .75f, .root = .6f, .peak = .35f, .region = Region::Head, .facing = kForward});
  }
  // Six locks, from 124 to 236 in steps of 22.4, spread evenly about 180.
  for (float around = 124; around < 240; around += 22.4f) {
    hair.Lock({Scalp(around, 66, .004f), Scalp(around, 30, .01f), Scalp(around, -12, .01f), Scalp(around, -50, .008f)},
              {.flatness = .3f, .region = Region::Head, .tight = true});
  }
  // The heights at which the combed locks cross the head. The first goes round from 40 through 16,
  // -26 and -60 to -84, at heights 50, 53, 48, 38 and 20, so the hair is swept from one side to
  // the other.
  constexpr float kCombed[] = {53, 72, 72, 62};
  for (int i = 0; i < 4; ++i) {
    hair.Lock({Scalp(40 + i * 22, 50 + i * 3, -.002f), Scalp(16 + i * 42, kCombed[i], .02f),
               Scalp(-26 - i * 36, kCombed[i] - 5, .026f), Scalp(-60 - i * 20, 38, .018f),
               Scalp(-84 - i * 18, 20, .008f)});
  }
  // Starts beside the root of the first combed lock and runs the opposite way, which makes the
  // parting.
  hair.Lock({Scalp(40, 52, 0), Scalp(64, 44, .018f), Scalp(92, 34, .018f), Scalp(124, 22, .006f)}, {.width = .034f});
}

void AddShirtAndVest(Garment& garment) {
  constexpr Tint kShirt = 0xd9ebff;
  constexpr Tint kRibbing = 0x3a7d5c;
  constexpr float kShirtEase = .005f;
  constexpr float kVestEase = .016f;
  // The shirt stops at 1.12, below the vest's neckline at 1.19, so its hem stays hidden. Raising
  // one without the other could open a gap.
  AddTop(garment, {.fabric = kShirt, .hem = 1.12f, .ease = kShirtEase, .neckline = 1.315f});
  AddSleeves(garment, {.fabric = kShirt, .length = .41f, .ease = .008f, .cuff = kWhite});
  AddTop(garment, {.fabric = {pattern::Argyle(0x4d9c72, 0x7cc08e, 0xffe9b0), .09f},
                   .hem = .89f,
                   .ease = kVestEase,
                   .neckline = 1.19f,
                   .vee = true,
                   .trim = kRibbing});
  // The band lies 3 mm closer to the body than the vest, so the two surfaces do not coincide at
  // the hem.
  AddBand(garment, .885f, .04f, kVestEase - .003f, kRibbing);
  AddCollar(garment, Collar::Pointed, kVestEase, kWhite, 6);
  AddOnFront(garment, Bow(.085f, 0xe8555c), {0, 1.277f}, .028f);
}

const Recipe kFather("Characters/FatherModel", [](Output& out) {
  Garment clothes(Father());
  AddSilverHair(clothes);
  AddGlasses(clothes, 0x7a4630);
  AddShirtAndVest(clothes);
  AddTrousers(clothes, {.fabric = 0xa8805e,
                        .waist = .93f,
                        .hem = .1f,
                        .ease = .01f,
                        .hemRadius = .052f,
                        .turnUp = Tint(0x96704f),
                        .socks = kNavy});
  AddShoes(clothes, {.cut = ShoeCut::Loafer, .upper = 0x6b4030, .sole = 0x3f2822, .accent = 0x8a5a40});
  SaveModel(out, "Characters/FatherModel", Character("Father", clothes));
});

}  // namespace
}  // namespace nayvo::bake
