// Goods from the toy box, and the gadgets.

#include "bake/trade/goods.h"

namespace nayvo::bake {
namespace {

Prop RubberDuck() {
  // A distance field, negative inside the duck. The last number of each union is how softly the
  // parts melt together: .07 for the tail, but only .02 for the wings, so that they keep an edge.
  // Mirroring the point lets one ellipsoid make both wings.
  const Field rubber = [](Vec3 p) {
    const float body = sd::Union(sd::Ellipsoid(p, {0, .16f, .04f}, {.26f, .18f, .31f}),
                                 sd::Capsule(p, {0, .2f, .22f}, {0, .33f, .38f}, .1f, .03f), .07f);
    const float winged = sd::Union(body, sd::Ellipsoid(sd::Mirror(p), {.23f, .2f, .07f}, {.06f, .09f, .16f}), .02f);
    return sd::Union(winged, sd::Sphere(p, {0, .42f, -.11f}, .17f), .05f);
  };
  Prop duck;
  // The box must hold the whole field, or the duck would be cut off. The head reaches y = .59 and
  // the tail about z = .41, so larger parts need a larger box.
  duck += Sculpt(rubber, {-.4f, -.1f, -.4f}, {.4f, .7f, .5f}, 800).Paint(0xffd935);
  duck += Ball({.1f, .04f, .1f}, 12).At({0, .39f, -.28f}).Paint(0xff8a3c);
  duck.AddPair(Ball(.027f, 8).At({.08f, .5f, -.225f}).Paint(kInk));
  // Turned to show its side, because the icon and the upward face of a piece lying on its back
  // both look at -z.
  return Prop().Put(duck, Vec3(0), {0, 62, 0}).EachShape([](Shape& shape) { shape.Scale({1, 1, .72f}); });
}

Prop InstantCamera() {
  Prop camera;
  camera += Box({.76f, .52f, .2f}, .07f).Paint(kCream);
  // The band is .02 larger than the body in width and depth, so it wraps around without flickering
  // against it.
  camera += Box({.78f, .29f, .22f}, .05f).At({0, -.05f, 0}).Paint(kCoral);
  // The lens is built up towards -z: the barrel ends at -.18, the ring lies on that edge, the
  // glass bulges to -.215, and a small unpainted glint sits on the glass.
  camera += Disc(.2f, .16f).At({0, -.03f, -.1f}).Paint(kChina);
  camera += Ball({.14f, .14f, .04f}).At({0, -.03f, -.175f}).Gradient(kSky, -.2f, kNavy, .05f);
  camera += Hoop(.145f, .018f).At({0, -.03f, -.18f}).Paint(kGold);
  camera += Ball({.03f, .03f, .01f}, 8).At({-.05f, .02f, -.21f});
  camera += Box({.14f, .08f, .04f}, .02f).At({.25f, .17f, -.095f}).Paint(kGold);
  camera += Cylinder(.06f, .07f, .02f, 12).At({-.24f, .25f, 0}).Paint(kCherry);
  return camera;
}

Prop Headphones() {
  Prop phones;
  phones += Rod({{-.33f, 0, 0}, {-.3f, .27f, 0}, {0, .46f, 0}, {.3f, .27f, 0}, {.33f, 0, 0}}, .045f).Paint(kLilac);
  // The shells sit outside and the cushions inside. They overlap from x = .21 to .275, so each cup
  // is one solid piece.
  phones.AddPair(Ball({.1f, .19f, .14f}, 14).At({.31f, -.08f, 0}).Paint(kLilac));
  phones.AddPair(Box({.13f, .37f, .27f}, .06f).At({.21f, -.08f, 0}).Paint(kCream));
  const Outline ear = PathOutline("M -11 0 Q -5 16 0 20 Q 5 16 11 0 Z", .01f);
  phones.AddPair(Extrude(ear, .07f, .02f).Turn({0, 0, -33}).At({.2f, .39f, 0}).Paint(kLilac));
  // The scale shrinks the depth as well: .14 becomes about .081, still more than the .07 of the
  // outer ear, so the pink shows on both sides.
  phones.AddPair(Extrude(ear, .14f, .02f).Scale(.58f).Turn({0, 0, -33}).At({.22f, .42f, 0}).Paint(kBubblegum));
  return phones;
}

Prop Phone() {
  // Drawn in pixels with y running down, so the wash goes from blue at the top to pink at the
  // bottom.
  Picture screen(128, 240);
  screen.Wash({0x6cc8ff, {0, 0}, 0xffa8d8, {0, 240}}).Text("9:30", {64, 50}, 38, kWhite);
  screen.Fill(HeartOutline(64), {64, 122}, kCherry).Rectangle({44, 8}, {40, 9}, kPlum, 4);
  const std::array apps{kGold, kLeaf, kWhite};
  // Three squares 28 wide, starting at 13, 50 and 87. The last ends at 115, which leaves the same
  // margin of 13 on both sides.
  for (int i = 0; i < 3; ++i) screen.Rectangle({13 + i * 37, 194}, {28, 28}, apps[i], 8);
  Prop phone;
  phone += Extrude(RoundedOutline({.47f, .82f}, .09f), .08f, .03f).Paint(kNavy);
  // The panel stands .004 proud of the body. Its picture is projected slightly larger than the
  // panel, .41 by .76 against .4 by .75, so the panel's edge stays within the picture.
  phone += Extrude(RoundedOutline({.4f, .75f}, .06f), .02f)
               .At({0, 0, -.034f})
               .Project(screen, Vec3(0), kRight * .41f, kUp * .76f)
               .With({.glow = .8f});
  // On the +z side, so this heart decorates the back.
  phone += Extrude(HeartOutline(.22f), .02f).At({0, 0, .036f}).Paint(kBubblegum);
  return phone;
}

Prop TeddyBear() {
  constexpr Tint kFur = 0xd9965c;
  Prop bear;
  bear += Ball({.19f, .22f, .14f}).Paint(kFur);
  bear += Ball({.12f, .14f, .06f}, 12).At({0, -.02f, -.095f}).Paint(kCream);
  bear += Ball({.22f, .19f, .15f}).At({0, .33f, 0}).Paint(kFur);
  bear.AddPair(Ball({.08f, .08f, .05f}, 10).At({.17f, .49f, 0}).Paint(kFur));
  bear.AddPair(Ball({.045f, .045f, .02f}, 8).At({.175f, .495f, -.038f}).Paint(kRose));
  bear.AddPair(Rod({{.14f, .1f, 0}, {.3f, .03f, -.03f}}, .068f).Paint(kFur));
  bear.AddPair(Rod({{.1f, -.14f, 0}, {.19f, -.27f, -.03f}}, .085f).Paint(kFur));
  // Muzzle, nose and eyes are each centred near the surface of the part beneath, so they bulge out
  // of it instead of floating. Moving the head means moving them too.
  bear += Ball({.085f, .065f, .05f}, 12).At({0, .28f, -.13f}).Paint(kCream);
  bear += Ball({.032f, .023f, .02f}, 8).At({0, .3f, -.177f}).Paint(kInk);
  bear.AddPair(Ball(.023f, 8).At({.09f, .365f, -.128f}).Paint(kInk));
  // The halves of the bow tie reach just past the middle, from x = .055 with a radius of .06, so
  // they meet there.
  bear.AddPair(Ball({.06f, .04f, .03f}, 8).At({.055f, .155f, -.115f}).Paint(kCherry));
  return bear;
}

Prop ToyCar() {
  Prop car;
  car += Box({.8f, .2f, .44f}, .09f).At({0, .17f, 0}).Paint(kCherry);
  car += Box({.44f, .24f, .37f}, .09f).At({.05f, .3f, 0}).Paint(kSky);
  car += Box({.36f, .06f, .34f}, .03f).At({.05f, .41f, 0}).Paint(kCream);
  car += Extrude(StarOutline(.11f), .02f).Turn({90, 0, 0}).At({.05f, .44f, 0}).Paint(kGold);
  // The car lies along x with its nose at -x. AddPair mirrors only along x, giving a front and a
  // rear wheel, and the loop repeats them on the two sides in z. The lamps are added singly
  // because they belong only at the nose.
  for (const float side : {-1.f, 1.f}) {
    // The radius equals the height of the axle, so the wheels touch y = 0.
    car.AddPair(Disc(.11f, .09f).At({.23f, .11f, side * .21f}).Paint(kPlum));
    car.AddPair(Disc(.055f, .11f).At({.23f, .11f, side * .21f}).Paint(kCream));
    car += Ball(.05f, 8).At({-.365f, .21f, side * .12f}).Paint(kGold);
  }
  return car;
}

Prop Robot() {
  Prop robot;
  robot += Box({.36f, .32f, .2f}, .05f).Paint(kDenim);
  robot += Extrude(HeartOutline(.17f), .23f, .015f).Paint(kCherry);
  robot += Box({.42f, .28f, .22f}, .07f).At({0, .31f, 0}).Paint(kSky);
  // The eyes go right through the head: .24 deep for the whites and .255 for the pupils, against a
  // head of .22. Each layer therefore shows in front of the last, and at the back too.
  robot.AddPair(Disc(.065f, .24f).At({.095f, .34f, 0}).Paint(kWhite));
  robot.AddPair(Disc(.032f, .255f).At({.09f, .34f, 0}).Paint(kPlum));
  robot += Box({.16f, .035f, .235f}, .015f).At({0, .23f, 0}).Paint(kPlum);
  robot += Rod({{0, .44f, 0}, {0, .53f, 0}}, .015f).Paint(kGold);
  robot += Ball(.045f, 8).At({0, .56f, 0}).Paint(kCherry);
  robot.AddPair(Rod({{.17f, .08f, 0}, {.28f, .05f, 0}, {.33f, .16f, 0}}, .035f).Paint(kChina));
  robot.AddPair(Ball(.06f, 10).At({.335f, .2f, 0}).Paint(kGold));
  robot.AddPair(Rod({{.09f, -.15f, 0}, {.1f, -.26f, 0}}, .045f).Paint(kChina));
  robot.AddPair(Box({.17f, .09f, .2f}, .035f).At({.11f, -.29f, 0}).Paint(kGold));
  return robot;
}

Prop Ukulele() {
  Prop uke;
  uke +=
      Extrude(PathOutline("M 0 -30 C 36 -30 32 0 18 8 C 26 20 20 34 0 34 C -20 34 -26 20 -18 8 C -32 0 -36 -30 0 -30 Z",
                          .01f),
              .12f, .025f)
          .Gradient(0xff8f45, -.3f, 0xffc35c, .3f);
  // The front parts are stacked by depth: the hole on the body at z = -.06, then the neck to -.07,
  // then the bridge to -.08, with the strings along the top.
  uke += Disc(.075f, .01f).At({0, .1f, -.06f}).Paint(kPlum);
  uke += Box({.09f, .42f, .06f}, .015f).At({0, .42f, -.04f}).Paint(0x9a5a3c);
  uke += Box({.14f, .17f, .06f}, .03f).At({0, .68f, -.035f}).Paint(kMustard);
  uke += Box({.18f, .045f, .03f}, .012f).At({0, -.13f, -.065f}).Paint(0x9a5a3c);
  for (const float y : {.645f, .715f}) uke.AddPair(Ball(.025f, 6).At({.09f, y, -.035f}).Paint(kCream));
  // Two strings and their mirror images make four, spaced evenly .02 apart. They slope from the
  // bridge towards the neck.
  for (const float x : {.01f, .03f}) uke.AddPair(Rod({{x, -.13f, -.08f}, {x, .66f, -.075f}}, .005f, 4).Paint(kCream));
  return Prop().Put(uke, Vec3(0), {0, 0, -42});
}

Prop Rocket() {
  Prop rocket;
  rocket += Lathe({{0, 0}, {.12f, 0}, {.2f, .18f}, {.2f, .4f}, {.145f, .54f}}, 18).Paint(kChina);
  // The nose starts a little lower and wider than the hull ends, so it overlaps the seam.
  rocket += Lathe({{.152f, .53f}, {.1f, .65f}, {0, .76f}}, 18).Paint(kCherry);
  rocket.AddPair(Extrude(PathOutline("M 16 26 Q 36 14 33 -10 L 12 4 Z", .01f), .06f, .02f).Paint(kCherry));
  rocket += Ball({.085f, .085f, .04f}, 14).At({0, .35f, -.185f}).Paint(kSky);
  rocket += Hoop(.088f, .02f).At({0, .35f, -.19f}).Paint(kGold);
  // The flame's upper end is inside the hull. It counts towards the bounds, so a longer flame
  // makes the rest of the rocket smaller once SaveGoods has fitted it.
  rocket += Lathe({{0, -.24f}, {.11f, -.07f}, {.07f, .01f}}, 12).Gradient(0xff7a3c, -.2f, kGold, -.03f);
  return Prop().Put(rocket, Vec3(0), {0, 0, -35}).EachShape([](Shape& shape) { shape.Scale({1, 1, .75f}); });
}

Prop Gamepad() {
  Prop pad;
  pad += Extrude(PathOutline("M -24 22 L 24 22 Q 40 22 46 -14 Q 46 -34 28 -26 L 16 -12 L -16 -12 L -28 -26 Q -46 -34 "
                             "-46 -14 Q -40 22 -24 22 Z",
                             .01f),
                 .15f, .055f)
             .Paint(kPeriwinkle);
  // Two bars crossing at one point make the plus-shaped pad.
  for (const Vec2 arm : {Vec2(.2f, .07f), Vec2(.07f, .2f)})
    pad += Box(Vec3(arm, .06f), .015f).At({-.23f, .04f, -.075f}).Paint(kCream);
  const std::array keys{kGold, kLeaf, kCherry, kSky};
  // Each key is set above the origin, given its quarter turn there, and then moved to the right of
  // the pad. Moving it first would swing the keys around the whole gamepad.
  for (int i = 0; i < 4; ++i)
    pad += Ball(.04f, 10).At({0, .075f, 0}).Turn({0, 0, i * 90}).At({.23f, .04f, -.075f}).Paint(keys[i]);
  pad.AddPair(Box({.055f, .03f, .04f}, .012f).At({.04f, .03f, -.07f}).Paint(kPlum));
  return pad;
}

// Together with the knick-knacks these use icon1 to icon20 once each. A new piece needs an icon
// and a name of its own, or it would overwrite another's files.
const Recipe kToys("trade toys", [](Output& out) {
  SaveGoods(out, "Ting04", "icon12", RubberDuck(), Rest::OnItsBack);
  SaveGoods(out, "Ting12", "icon20", InstantCamera(), Rest::OnItsBack);
  SaveGoods(out, "headset", "icon4", Headphones(), Rest::OnItsBack);
  SaveGoods(out, "phone", "icon5", Phone(), Rest::OnItsBack);
  SaveGoods(out, "toy1", "icon6", TeddyBear(), Rest::OnItsBack);
  SaveGoods(out, "toy2", "icon7", ToyCar(), Rest::Standing);
  SaveGoods(out, "toy3", "icon8", Robot(), Rest::OnItsBack);
  SaveGoods(out, "toy4", "icon9", Ukulele(), Rest::OnItsBack);
  SaveGoods(out, "toy5", "icon10", Rocket(), Rest::OnItsBack);
  SaveGoods(out, "toy6", "icon11", Gamepad(), Rest::OnItsBack);
});

}  // namespace
}  // namespace nayvo::bake
