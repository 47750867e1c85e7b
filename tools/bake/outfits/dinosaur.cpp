/*
 * Turns the shared Onesie into a green dinosaur with spikes, a tail, eyes and teeth on the hood,
 * and saves it with paws. One spike shape, sized and tinted per call, serves for the crest, the
 * back, the tail and the teeth.
 */
#include "bake/outfits/onesie.h"
#include "bake/outfits/outfit.h"

namespace nayvo::bake {
namespace {

constexpr Tint kScales = 0x6fcf6b;
constexpr Tint kSpikes = 0xffa53d;

Shape Spike(float size, Tint tint) {
  // The base reaches .2 of the size below the origin, so a spike placed on a surface is rooted in
  // it: .014 deep for size .07.
  return Lathe({{0, -.2f}, {.6f, -.2f}, {.1f, 1}, {0, 1}}, 10).Scale(Vec3(.55f, 1, 1) * size).Paint(tint);
}

Shape Tail() {
  const std::vector<Vec3> path = {{0, 0, .04f}, {0, -.05f, -.08f}, {0, -.15f, -.19f}, {0, -.17f, -.33f}};
  const Profile radius{{0, .08f}, {.6f, .05f}, {.92f, .022f}, {1, 0}};
  Shape tail = Sweep(path, radius, {.sides = 14, .steps = 16}).Paint(kScales);
  // The offset is about one radius long (.99), which puts each spike on the tail's skin, leaning
  // back 30 degrees like the offset itself.
  for (const float t : {.35f, .57f, .78f})
    tail.Join(Spike(.045f, kSpikes).Turn({-30, 0, 0}).At(Spline(path, t) + Vec3(0, .85f, -.5f) * radius(t)));
  return tail;
}

Garment DinosaurSuit() {
  Garment suit = Onesie({.fur = kScales, .belly = 0xfff0a8, .limbs = kScales, .trim = kScales.Darker(.3f)});
  // Turning by 90 - up points each spike away from the head: 14 degrees forward at 76, 98 back at
  // 188.
  for (const float up : {76.f, 104.f, 132.f, 160.f, 188.f})
    AddToHead(suit, Spike(.07f, kSpikes).Turn({90 - up, 0, 0}).At(OnHood(0, up)));
  for (const float height : {1.21f, 1.11f, 1.01f})
    AddOnBack(suit, Spike(.06f, kSpikes).Turn({-90, 0, 0}), height, .028f);
  AddOnBack(suit, Tail(), .9f, 0);
  Shape eye = Ball(.04f).Join(Ball({.019f, .022f, .01f}).At({-.003f, .003f, .034f}).Paint(kInk)).With(kTrinket);
  AddPairToHead(suit, eye.At(OnHood(48, 60) * 1.06f));
  // Moving the tooth before the last turn swings it along the hood's edge. With their mirrored
  // partners the teeth stand at -39, -13, 13 and 39.
  for (const float degrees : {13.f, 39.f}) {
    AddPairToHead(suit,
                  Spike(.03f, kWhite).Turn({0, 90, 0}).Turn({0, 0, 180}).At({0, .163f, .116f}).Turn({0, 0, degrees}));
  }
  return suit;
}

const Recipe kDinosaur("Outfits/dinosaur", [](Output& out) {
  const Arm claws = arm::kWaving.Moved({-.04f, -.04f, .04f}).With({{.4f, .4f, .4f, .4f}, 0, 1.6f});
  SaveOutfit(out, "skin_10", {{"Role01_shoes_04", Paws(kScales, kCream)}, {"Role01_lianti_02", DinosaurSuit()}},
             stance::Easy().Arms(claws).Hips({0, -20, 4}).Feeling({Eyes::Open, Mouth::Laugh, 0, -.6f}));
});

}  // namespace
}  // namespace nayvo::bake
