/*
 * Builds a coral jumper with a ring of hearts and a pair of jeans, and saves them with long hair
 * and shoes as one outfit. The hair and the sleeves stand outside the unnamed namespace because
 * everyday.h declares them for other recipes.
 */
#include "bake/outfits/everyday.h"

#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kKnit = 0xfff3e2;
constexpr Tint kStitching = 0xf7d08a;

Garment Jumper() {
  constexpr float kEase = .014f;
  Picture hearts(768, 96);
  hearts.Rectangle({0, 4}, {768, 7}, kKnit).Rectangle({0, 85}, {768, 7}, kKnit);
  // Thirteen hearts, at 0 to 768. The first and last are each halved by the picture's edge, so the
  // halves meet when the print goes round the full 360 degrees, and twelve hearts show.
  for (float x = 0; x <= 768; x += 64) hearts.Fill(HeartOutline(41), {x, 48}, kKnit);

  Garment jumper;
  AddTop(jumper, {.fabric = kCoral, .hem = 1.02f, .ease = kEase});
  AddPrint(jumper, hearts, 1.105f, 1.185f, 360, kEase);
  AddCollar(jumper, Collar::Round, kEase, kWhite);
  AddEverydaySleeves(jumper);
  return jumper;
}

Garment Jeans() {
  Garment jeans;
  AddTrousers(jeans, {.fabric = kDenim, .hem = .15f, .hemRadius = .054f, .turnUp = Tint(0xb4d2f5)});
  AddBelt(jeans, kWaistHeight, .009f, 0x9a5a36);
  AddCords(jeans, {{.052f, .99f}, {.066f, .948f}, {.112f, .928f}}, .006f, .0022f, kStitching);
  AddCords(jeans, {{.004f, .99f}, {.004f, .9f}}, .006f, .0013f, kStitching);
  return jeans;
}

const Recipe kEveryday("Outfits/everyday", [](Output& out) {
  SaveOutfit(out, "skin_05",
             {{"Role01_hair", EverydayHair()},
              {"Role01_shoes", Shoes({.sole = 0xffc247, .accent = 0xffc247})},
              {"Role01_short", Jeans()},
              {"Role01_Tshirt", Jumper()}},
             stance::Easy().Right(arm::kWaving).Left(arm::kOnHip).Feeling(face::kCheerful));
});

}  // namespace

// The picnic recipe wears this too, as a borrowed part, so a change here alters both icons.
Garment EverydayHair() {
  Garment hair;
  AddLongHair(hair);
  AddHairFlower(hair, 55, 29, kWhite);
  return hair;
}

void AddEverydaySleeves(Garment& garment) {
  AddSleeves(garment, {.fabric = kCoral, .length = .41f, .ease = .008f, .bell = .007f, .cuff = kKnit});
}

}  // namespace nayvo::bake
