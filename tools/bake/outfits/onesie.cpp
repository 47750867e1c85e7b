/*
 * Builds the hooded suit and the slippers that the animal outfits share, coloured by the caller.
 */
#include "bake/outfits/onesie.h"

namespace nayvo::bake {

Garment Onesie(const OnesieStyle& style) {
  constexpr float kEase = .021f;
  Garment suit;
  AddTuckedHair(suit);
  AddHood(suit, style.fur, style.trim);
  AddBand(suit, kNeckHeight - .006f, .04f, .014f, style.fur);
  // The top reaches down to .86, past the trousers' waist at .92, and its larger ease keeps it
  // outside them.
  AddTop(suit, {.fabric = style.fur, .hem = .86f, .ease = kEase, .baggy = .022f});
  // The belly is padded most at 1.03. The oval spans 1.05 ± .13, exactly the heights from .92 to
  // 1.18 listed here.
  const Profile bellyEase{{.92f, .028f}, {1.03f, .043f}, {1.1f, .035f}, {1.18f, .023f}};
  AddPatch(suit, OvalOutline({.084f, .13f}), {0, 1.05f}, bellyEase, style.belly);
  AddSleeves(suit, {.fabric = style.limbs, .length = .425f, .ease = .013f, .bell = .008f, .cuff = style.trim});
  AddTrousers(
      suit,
      {.fabric = style.limbs, .waist = .92f, .hem = .11f, .ease = .013f, .hemRadius = .058f, .turnUp = style.trim});
  return suit;
}

Garment Paws(Tint fur, Tint toes) {
  Garment paws;
  Shape slipper = Ball({.058f, .055f, .1f}, 18).At({0, .042f, .045f}).Join(Ball({.046f, .07f, .05f}).At({0, .062f, 0}));
  // Flattens whatever dips below the ground into a sole.
  AddToShoes(paws, slipper.Each([](Point& point) { point.position.y = std::max(point.position.y, 0.f); }).Paint(fur));
  for (const float x : {-.03f, 0.f, .03f}) {
    // The outer toes sit further back, at .123 against .138, following the round tip.
    AddToShoes(paws, Ball({.014f, .014f, .02f}, 10).At({x, .036f, .138f - std::abs(x) * .5f}).Paint(toes));
  }
  return paws;
}

}  // namespace nayvo::bake
