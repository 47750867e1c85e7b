// Goods from her dressing table and the kitchen drawer.

#include "bake/trade/goods.h"

namespace nayvo::bake {
namespace {

// Only the right loop and tail are drawn, and AddPair adds the left ones. The knot is .23 deep
// against .17 for the loops, so it stands out in front and behind. Lollipop wears this bow too, at
// .3 of its size.
Prop HairBow() {
  const Picture dots = pattern::Dots(kCherry, kWhite);
  const auto dotted = [&](Shape shape) { return shape.Project(dots, Vec3(0), kRight * .26f, kUp * .26f); };
  Prop bow;
  bow.AddPair(dotted(Extrude(PathOutline("M 4 6 Q 30 40 48 30 Q 58 2 48 -20 Q 30 -28 4 -6 Z", .01f), .17f, .06f)));
  bow.AddPair(dotted(Extrude(PathOutline("M 0 -6 L 14 -2 L 38 -44 L 24 -41 L 17 -54 Z", .01f), .07f, .02f)));
  bow += Box({.19f, .22f, .23f}, .08f).Paint(kCherry.Darker(.15f));
  return bow;
}

Prop Lollipop() {
  Prop sweet;
  sweet += Disc(.31f, .07f).Paint(kCream);
  const std::array flavours{kBubblegum, kGold, kSky};
  // Three arms start a third of a turn apart and wind out for 14/12 of a turn, from radius .02 to
  // .3, just inside the disc of .31. An arm moves out .24 per turn, so neighbours lie .08 apart,
  // and a thickness of .06 to each side makes them touch.
  for (int flavour = 0; flavour < 3; ++flavour) {
    std::vector<Vec3> spiral;
    for (int i = 0; i <= 14; ++i) {
      const float angle = (i / 12.f + flavour / 3.f) * kTurn;
      spiral.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * (.02f + .02f * i));
    }
    sweet +=
        Sweep(spiral, Profile{{0, .04f}, {.2f, .06f}, {.9f, .06f}, {1, 0}}, {.steps = 36}).Paint(flavours[flavour]);
  }
  // The stick starts inside the disc, so that the two join without a gap.
  sweet += Rod({{0, -.25f, 0}, {0, -.74f, 0}}, .028f).Paint(kCream);
  sweet.Put(HairBow(), {0, -.42f, -.02f}, Vec3(0), .3f);
  // The lean is put on a wrapping prop, so the sweet, stick and bow tip over as one.
  return Prop().Put(sweet, Vec3(0), {0, 0, -35});
}

Prop Dice() {
  Prop die;
  die += Box(Vec3(.5f), .08f).Paint(kChina);
  // The turns that bring the front face to each side, in order of pips. Opposite faces add up to
  // 7: 1 is in front and 6 behind, 2 faces 5, and 3 faces 4.
  const std::array<Vec3, 6> faces{{{0, 0, 0}, {0, 90, 0}, {90, 0, 0}, {-90, 0, 0}, {0, -90, 0}, {0, 180, 0}}};
  const std::array<Vec2, 3> pairs{{{1, 1}, {1, -1}, {1, 0}}};
  for (int pips = 1; pips <= 6; ++pips) {
    // Each pip is set on the front face, at half the die's width, and only then turned about the
    // middle of the die. Turning first would leave it on the front.
    const auto pip = [&](Vec2 at) {
      die += Ball({.05f, .05f, .012f}, 10)
                 .At(Vec3(at * .125f, -.25f))
                 .Turn(faces[pips - 1])
                 .Paint(pips % 2 ? kCherry : kNavy);
    };
    // An odd number has a pip in the middle, and the rest come in opposite pairs. So 5 is the
    // middle, two corners and the other two corners, while 6 has no middle but adds the pair at
    // the sides.
    if (pips % 2) pip(Vec2(0));
    for (int i = 0; i < pips / 2; ++i) {
      pip(pairs[i]);
      pip(-pairs[i]);
    }
  }
  Prop dice;
  // The second die is turned so that the two show different faces.
  return dice.Put(die, {-.29f, 0, .12f}).Put(die, {.29f, 0, -.12f}, {90, 25, 0});
}

Prop Sunglasses() {
  Prop glasses;
  glasses.AddPair(Extrude(HeartOutline(.5f), .07f, .025f).At({.27f, 0, 0}).Paint(kCherry));
  // The lens is .085 deep in a frame of .07, so it shows on both sides instead of being buried.
  glasses.AddPair(Extrude(HeartOutline(.37f), .085f, .015f).At({.27f, .005f, 0}).Gradient(kLilac, -.15f, kPlum, .15f));
  // Short streaks lying on the front of the lenses. They are not painted, so they keep a shape's
  // default colour.
  glasses.AddPair(Rod({{.17f, .03f, -.045f}, {.21f, .1f, -.045f}}, .012f, 5));
  glasses += Rod({{-.06f, .08f, 0}, {0, .11f, 0}, {.06f, .08f, 0}}, .028f).Paint(kGold);
  // Each arm starts at its hinge and folds back past the middle to x = -.18, so it crosses its
  // twin behind the lenses.
  glasses.AddPair(
      Rod({{.5f, .09f, .02f}, {.42f, .2f, .07f}, {-.06f, .4f, .08f}, {-.18f, .34f, .08f}}, .024f).Paint(kGold));
  return glasses;
}

Prop Perfume() {
  Prop bottle;
  bottle += Extrude(OvalOutline({.3f, .27f}), .22f, .09f).Gradient(0xc06cf0, -.25f, 0xffc2ec, .25f);
  // Slightly deeper than the bottle, so the label stands out by .01 in front and behind.
  bottle += Extrude(HeartOutline(.24f), .24f, .015f).Paint(kCream);
  bottle += Cylinder(.075f, .16f, .02f, 14).At({0, .24f, 0}).Paint(kGold);
  bottle += Ball(.06f, 10).At({0, .44f, 0}).Paint(kGold);
  bottle += Rod({{0, .35f, 0}, {.14f, .38f, 0}, {.24f, .35f, 0}}, .02f).Paint(kGold);
  // Turned before it is moved, so the bulb tilts in place instead of swinging around the bottle.
  bottle += Ball({.13f, .09f, .09f}, 14).Turn({0, 0, -25}).At({.34f, .3f, 0}).Paint(kBubblegum);
  return bottle;
}

Prop Handbag() {
  Prop bag;
  bag +=
      Extrude(PathOutline("M -29 20 L 29 20 L 36 -17 Q 37 -26 27 -26 L -27 -26 Q -37 -26 -36 -17 Z", .01f), .2f, .06f)
          .Project(pattern::Argyle(kTeal, kTeal.Lighter(.2f), kCream), Vec3(0), kRight * .2f, kUp * .2f);
  // Bag, flap and clasp are .2, .24 and .29 deep, so each shows in front of the one before.
  bag += Extrude(PathOutline("M -30 22 L 30 22 L 32 8 Q 0 -16 -32 8 Z", .01f), .24f, .035f).Paint(kCream);
  bag += Extrude(HeartOutline(.14f), .29f, .025f).At({0, -.03f, 0}).Paint(kGold);
  // Eleven beads along half an oval, from one top corner to the other. They sit about .07 apart
  // and are .08 across, so they overlap into an unbroken handle.
  for (int i = 0; i <= 10; ++i) {
    bag += Ball(.04f, 8).At({.2f * std::cos(i * kPi / 10), .23f + .24f * std::sin(i * kPi / 10), 0}).Paint(kGold);
  }
  return bag;
}

Prop AlarmClock() {
  Prop clock;
  clock += Disc(.33f, .2f).Paint(kCherry);
  // The face is a little deeper than the case, which puts its front at z = -.1075. The hour dots
  // are half sunk in it, and the hands pass in front of them.
  clock += Disc(.26f, .215f).Paint(kCream);
  clock += Hoop(.265f, .018f).At({0, 0, -.1f}).Paint(kGold);
  // Each dot is placed at twelve o'clock and then turned about the middle of the clock, 30 degrees
  // per hour.
  for (int hour = 0; hour < 12; ++hour)
    clock += Ball(.015f, 5).At({0, .21f, -.108f}).Turn({0, 0, hour * 30}).Paint(kNavy);
  for (const Vec3 tip : {Vec3(-.1f, .06f, -.12f), Vec3(.13f, .11f, -.12f)})
    clock += Rod({{0, 0, -.12f}, tip}, .017f).Paint(kPlum);
  // The bell is first lifted to just above the rim and then turned, which swings it around the
  // case to one side of the top.
  clock.AddPair(Lathe({{0, 0}, {.14f, 0}, {.12f, .11f}, {0, .12f}}, 14)
                    .Scale({1, 1, .75f})
                    .At({0, .35f, 0})
                    .Turn({0, 0, 33})
                    .Paint(kGold));
  clock.AddPair(Rod({{.15f, -.25f, 0}, {.24f, -.36f, 0}}, .035f).Paint(kGold));
  // Runs from the middle of the case at nearly the angle of the bell, so only its tip comes out,
  // as a knob on top.
  clock.AddPair(Rod({{0, 0, 0}, {.26f, .41f, 0}}, .022f).Paint(kGold));
  return clock;
}

/// Two dots and a smile, on a surface at `at` that faces -z.
void AddSmile(Prop& prop, Vec3 at, float size) {
  // AddPair mirrors across x = 0, so `at` must lie on that plane or the eyes will not match the
  // mouth. At a size of .07 the eyes are .056 to each side.
  prop.AddPair(Ball(Vec3(.2f, .26f, .14f) * size, 8).At(at + Vec3(size * .8f, 0, 0)).Paint(kInk));
  prop += Rod({at + Vec3(-.35f, -.4f, 0) * size, at + Vec3(0, -.6f, -.05f) * size, at + Vec3(.35f, -.4f, 0) * size},
              size * .09f, 5)
              .Paint(kInk);
}

Prop Cactus() {
  Prop plant;
  plant += Lathe({{0, 0}, {.15f, 0}, {.2f, .22f}, {.23f, .22f}, {.23f, .3f}, {0, .3f}}, 18).Paint(0xf08a5c);
  plant += Rod({{0, .3f, 0}, {0, .68f, 0}}, .14f, 14).Gradient(kLeaf, .3f, 0x8ce563, .85f);
  plant += Rod({{.1f, .46f, 0}, {.23f, .48f, 0}, {.27f, .63f, 0}}, .06f).Paint(kLeaf);
  plant += Rod({{-.1f, .41f, 0}, {-.23f, .43f, 0}, {-.27f, .55f, 0}}, .06f).Paint(kLeaf);
  plant += Extrude(FlowerOutline(.1f), .04f, .015f).At({.07f, .8f, -.08f}).Paint(kBubblegum);
  plant += Ball(.03f, 8).At({.07f, .8f, -.105f}).Paint(kGold);
  // The stem has a radius of .14, so the smile sits right at its surface.
  AddSmile(plant, {0, .6f, -.134f}, .07f);
  // Everything is flattened together at the end, so the face and flower keep their places on the
  // narrower stem.
  return plant.EachShape([](Shape& shape) { shape.Scale({1, 1, .75f}); });
}

Prop PaintPalette() {
  Prop palette;
  palette +=
      Extrude(
          PathOutline(
              "M -44 0 Q -42 34 0 34 Q 44 34 45 4 Q 44 -12 26 -10 Q 12 -10 14 -22 Q 12 -36 -8 -34 Q -44 -30 -44 0 Z",
              .01f),
          .06f, .02f)
          .Paint(kWood);
  const std::array paints{kCherry, kGold, kLeaf, kSky, kLilac};
  // The blobs follow the rim from the right over the top to the left, at .5 to 3.7 radians, and
  // leave the notch at the bottom free. Their centres lie on the front face, so half of each
  // shows.
  for (int i = 0; i < 5; ++i) {
    const float angle = .5f + i * .8f;
    palette +=
        Ball({.08f, .072f, .04f}, 12).At({.31f * std::cos(angle), .21f * std::sin(angle), -.03f}).Paint(paints[i]);
  }
  palette += Rod({{.42f, -.36f, -.06f}, {.06f, -.06f, -.06f}}, .026f).Paint(kNavy);
  // The bristles start just inside the end of the handle and at nearly its thickness, then swell
  // and close to a point.
  palette +=
      Sweep({{.07f, -.07f, -.06f}, {-.08f, .06f, -.06f}}, Profile{{0, .028f}, {.4f, .052f}, {1, 0}}, {.steps = 8})
          .Paint(kBubblegum);
  return palette;
}

Prop Lipstick() {
  // Raises one side and lowers the other, more so towards the top: the foot stays flat, while at y
  // = .26 the edge at x = .078 rises to .338. It measures from the foot, so the warp has to come
  // before the stick is moved up.
  const auto slanted = [](Vec3 p) { return Vec3(p.x, p.y + p.x * Ramp(0, .26f, p.y), p.z); };
  Prop lipstick;
  lipstick += Box({.27f, .34f, .2f}, .04f).At({0, .17f, 0}).Paint(kPlum);
  lipstick += Cylinder(.098f, .2f, .01f, 16).At({0, .33f, 0}).Paint(kGold);
  lipstick += Cylinder(.078f, .26f, .035f, 16).Warp(slanted).At({0, .5f, 0}).Paint(kCherry);
  lipstick += Box({.27f, .44f, .2f}, .04f).At({.32f, .22f, 0}).Paint(kBubblegum);
  lipstick += Extrude(HeartOutline(.15f), .22f, .01f).At({.32f, .24f, 0}).Paint(kGold);
  return lipstick;
}

// Ting04 is written with the toys. Only the dice stand: the others are laid on their backs by
// SaveGoods and get a flatter icon view.
const Recipe kKnickKnacks("trade knick-knacks", [](Output& out) {
  SaveGoods(out, "Ting01", "icon1", HairBow(), Rest::OnItsBack);
  SaveGoods(out, "Ting02", "icon2", Lollipop(), Rest::OnItsBack);
  SaveGoods(out, "Ting03", "icon3", Dice(), Rest::Standing);
  SaveGoods(out, "Ting05", "icon13", Sunglasses(), Rest::OnItsBack);
  SaveGoods(out, "Ting06", "icon14", Perfume(), Rest::OnItsBack);
  SaveGoods(out, "Ting07", "icon15", Handbag(), Rest::OnItsBack);
  SaveGoods(out, "Ting08", "icon16", AlarmClock(), Rest::OnItsBack);
  SaveGoods(out, "Ting09", "icon17", Cactus(), Rest::OnItsBack);
  SaveGoods(out, "Ting10", "icon18", PaintPalette(), Rest::OnItsBack);
  SaveGoods(out, "Ting11", "icon19", Lipstick(), Rest::OnItsBack);
});

}  // namespace
}  // namespace nayvo::bake
