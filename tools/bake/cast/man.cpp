/*
 * Builds and saves the model of the young man, and supplies his jacket sleeves to the separate
 * models of his arms. The helpers add shapes to one `Garment` in turn: hair, striped top, jacket,
 * trousers, shoes. `Character` turns that into a model, which is resized to his figure at the end,
 * so the measurements here are those before resizing.
 */
#include "bake/cast/man.h"

#include "bake/cast/body.h"
#include "bake/frame/recipe.h"
#include "bake/garments/bottoms.h"
#include "bake/garments/locks.h"
#include "bake/garments/shoes.h"
#include "bake/garments/tops.h"
#include "bake/garments/trimmings.h"
#include "bake/kit/export.h"
#include "bake/kit/patterns.h"

namespace nayvo::bake {
namespace {

constexpr Tint kJacketTrim = 0xffc862;

void AddQuiff(Garment& garment) {
  constexpr int kShortLocks = 11;
  Hairdresser hair(garment, kDarkBrown);
  hair.Cap(.1f, -.122f);
  for (int i = 0; i < kShortLocks; ++i) {
    // Eleven locks go round from 76 to 284, evenly about 180, and leave the forehead free.
    const float around = 76 + i * 20.8f;
    const bool sideburn = i == 0 || i + 1 == kShortLocks;
    // Locks 2 to 8 lie within 72 of the back and reach down to -56. The first and last are
    // sideburns ending at -22, and their neighbours stop at 0 to clear the ears.
    const float end = std::abs(around - 180) < 72 ? -56 : sideburn ? -22 : 0;
    // The inner points follow the end, so long and short locks keep one flow: with an end of -56
    // the heights are 80, 48, 10, -26.4 and -56, with 0 they are 80, 48, 24, 10 and 0.
    hair.Lock({Scalp(around, 80, 0), Scalp(around, 48, .014f), Scalp(around, 24 + end * .25f, .015f),
               Scalp(around, 10 + end * .65f, .014f), Scalp(around, end, .009f)},
              {.width = sideburn ? .03f : .04f, .flatness = .34f, .region = Region::Head, .tight = true});
  }
  const auto wave = [&](float width, const std::vector<Vec3>& path) {
    hair.Lock(path, {.width = width, .flatness = .6f, .root = .6f, .peak = .4f});
  };
  // The lift rises to about .05 here, against .015 for the short locks, which makes the front
  // stand up from the head.
  wave(.038f,
       {Scalp(42, 36, -.004f), Scalp(26, 43, .03f), Scalp(-8, 42, .046f), Scalp(-40, 36, .04f), Scalp(-62, 36, .052f)});
  wave(.044f,
       {Scalp(44, 44, 0), Scalp(28, 55, .028f), Scalp(-14, 57, .042f), Scalp(-50, 50, .04f), Scalp(-72, 47, .052f)});
  wave(.044f,
       {Scalp(58, 50, 0), Scalp(52, 68, .024f), Scalp(-40, 80, .03f), Scalp(-84, 62, .03f), Scalp(-100, 52, .038f)});
  wave(.044f, {Scalp(90, 56, 0), Scalp(120, 74, .024f), Scalp(200, 72, .034f), Scalp(236, 52, .034f)});
  wave(.02f, {Scalp(16, 44, .012f), Scalp(-4, 37, .028f), Scalp(-20, 29, .02f), Scalp(-22, 18, .012f)});
  // The last two run back along the sides from 40 and -40 and cover the place where the quiff
  // meets the short hair.
  wave(.031f, {Scalp(40, 46, 0), Scalp(58, 38, .018f), Scalp(78, 28, .018f), Scalp(102, 20, .012f)});
  wave(.031f, {Scalp(-40, 42, 0), Scalp(-62, 30, .018f), Scalp(-82, 22, .018f), Scalp(-104, 16, .012f)});
}

void AddJacket(Garment& garment) {
  // Wider than the .012 of the striped top, so the jacket clears it by 11 mm.
  constexpr float kEase = .023f;
  AddTop(garment, {.fabric = kMustard, .hem = .87f, .ease = kEase, .opening = .05f, .trim = kJacketTrim});
  AddJacketSleeves(garment);
  AddCollar(garment, Collar::Pointed, kEase, kJacketTrim, 40);
  for (const float x : {-.105f, .105f}) {
    AddPatch(garment, RoundedOutline({.052f, .058f}, .012f), {x, 1.13f}, kEase, 0xe89c2c);
    // The extra 6 mm lifts the button off the pocket, which already lies at the jacket's ease. At
    // 1.147 it sits 12 mm below the pocket's top edge, 1.13 + .029.
    AddButtons(garment, {{x, 1.147f}}, kEase + .006f, 0x8a5230, .005f);
  }
  AddButtons(garment, {{.069f, .92f}, {.069f, .99f}, {.069f, 1.06f}}, kEase, 0x8a5230, .007f);
}

const Recipe kMan("Characters/BoyModel", [](Output& out) {
  Garment clothes(Man());
  AddQuiff(clothes);
  AddTop(clothes,
         {.fabric = {pattern::Stripes(kWhite, 0x40568f, .3f), .042f}, .hem = .9f, .ease = .012f, .trim = kWhite});
  AddJacket(clothes);
  AddTrousers(
      clothes,
      {.fabric = kNavy, .waist = .95f, .hem = .125f, .hemRadius = .049f, .turnUp = Tint(0x7186bd), .socks = kWhite});
  AddShoes(clothes, {.upper = 0xf2615c});
  SaveModel(out, "Characters/BoyModel", Character("Boy", clothes).Resize(Man().size));
});

}  // namespace

// Shared by the full model and the arms without a body, so a change to the sleeves shows on both.
void AddJacketSleeves(Garment& garment) {
  AddSleeves(garment, {.fabric = kMustard, .length = .33f, .ease = .015f, .cuff = kJacketTrim, .cuffLength = .04f});
}

}  // namespace nayvo::bake
