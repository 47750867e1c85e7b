/*
 * Assembles a space suit and its boots, and saves them as one outfit. Parts are layered by their
 * ease, the distance at which they sit off the body: trim gets a little more than the fabric
 * beneath it. Heights are measured up from the floor, and the boots and trousers share a joint at
 * .2.
 */
#include "bake/cast/body.h"
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kSafety = 0xff8a3d;
constexpr Tint kSteel = 0xa9b6d6;
// The top, the belt, the controls and the tanks all start from this ease, so they move in and out
// together.
constexpr float kEase = .022f;

void AddHelmet(Garment& suit) {
  AddTuckedHair(suit);
  AddHood(suit, kChina, kSafety);
  AddPairToHead(suit,
                Cylinder(.058f, .036f, .014f).Turn({0, 0, -90}).At({.182f, -.01f, -.01f}).Paint(kSteel).With(kTrinket));
  // The antenna is on one side only, unlike the pair above. The rod ends at a height of .2, inside
  // the ball, which reaches from .192 to .228.
  AddToHead(suit, Rod({{.205f, 0, -.01f}, {.225f, .2f, -.02f}}, .005f).Paint(kSteel));
  AddToHead(suit, Ball(.018f).At({.225f, .21f, -.02f}).Paint(0xff5a6a).With(kGlowing));
  AddBand(suit, kNeckHeight - .006f, .04f, .022f, {kSteel, kTrinket});
}

void AddControls(Garment& suit) {
  AddPatch(suit, RoundedOutline({.115f, .08f}, .016f), {0, 1.15f}, kEase + .004f, kNavy);
  // The star and the buttons sit .007 to .008 further out than the patch, or they would sink into
  // it.
  AddOnFront(suit, Extrude(StarOutline(.024f), .006f, .002f).Paint(kGold), {.026f, 1.15f}, kEase + .012f);
  AddButtons(suit, {{-.028f, 1.166f}}, kEase + .011f, 0xff5a6a, .01f);
  AddButtons(suit, {{-.028f, 1.136f}}, kEase + .011f, 0x7be88a, .01f);
}

Garment SpaceSuit() {
  Garment suit;
  AddHelmet(suit);
  AddTop(suit, {.fabric = kChina, .hem = .97f, .ease = kEase, .baggy = .006f});
  AddControls(suit);
  AddBelt(suit, .98f, kEase, kSafety, kSteel);
  AddSleeves(suit, {.fabric = kChina, .length = .43f, .ease = .016f, .cuff = kSafety});
  AddArmBands(suit, .08f, .11f, .021f, kSafety);
  suit.AddPair(HandShape(Woman(), 900, .0028f).Paint(kSteel.Lighter(.45f)), Region::Hand);
  AddTrousers(suit, {.fabric = kChina, .hem = .2f, .ease = .014f, .hemRadius = .056f});
  AddLegBands(suit, .455f, .505f, Profile(.066f), kSteel);
  // The radius equals the sideways offset, so the tank and its mirror image touch along the middle
  // of her back. It starts .12 below its origin and is .24 long, which centres it on the height of
  // 1.14.
  const Shape tank = Cylinder(.048f, .24f, .04f, 18).At({.048f, -.12f, -.045f}).Paint(kSafety).With(kTrinket);
  AddOnBack(suit, tank.Copy().Join(tank.Mirrored()), 1.14f, kEase);
  return suit;
}

Garment MoonBoots() {
  Garment boots = Shoes({ShoeCut::Boot, kSteel, kNavy, kSafety, .2f});
  AddLegBands(boots, .09f, .2f, Profile{{.09f, .048f}, {.2f, .062f}}, {kSteel, kTrinket});
  // This band runs from .19 to .23 and covers the joint at .2, where the trousers end and the
  // boots begin.
  AddLegBands(boots, .19f, .23f, Profile(.067f), kSafety);
  return boots;
}

const Recipe kAstronaut("Outfits/astronaut", [](Output& out) {
  SaveOutfit(out, "skin_12", {{"Role01_shoes_06", MoonBoots()}, {"Role01_lianti_03", SpaceSuit()}},
             stance::Easy().Right(arm::kThumbUp.Moved({.04f, .02f, 0})).Left(arm::kOnHip).Feeling(face::kCheerful));
});

}  // namespace
}  // namespace nayvo::bake
