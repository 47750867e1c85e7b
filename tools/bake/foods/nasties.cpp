// The foods that nobody wants. Those that would be nice when fresh show plainly that they are not.

#include "bake/foods/food.h"

namespace nayvo::bake {
namespace {

constexpr Tint kStalk = 0x3f9e4f;
constexpr Tint kBruise = 0x8a5a34;

/// 1 at the nearest of the spots, and 0 a little way from them.
float Spotted(Vec3 p, const std::vector<Vec3>& spots, float radius) {
  // Starts far beyond any food, so an empty list gives 0. With a radius of .1, a point up to .06
  // from a spot gets 1, and the value falls to 0 at .1.
  float nearest = 1e3f;
  for (const Vec3 spot : spots) nearest = std::min(nearest, glm::distance(p, spot));
  return Ramp(radius, radius * .6f, nearest);
}

Prop Chilli(Tint skin, float plumpness, float curl) {
  // Runs from the stalk to the tip. Curl lifts the tip by its full amount and the point before it
  // by .4 of that, so .17 puts the tip at .27 and the bend stays gradual.
  const std::vector<Vec3> spine{{-.27f, .17f, .06f},
                                {-.1f, .125f, -.02f},
                                {.14f, .1f, -.06f},
                                {.3f, .1f + curl * .4f, 0},
                                {.39f, .1f + curl, .05f}};
  Prop chilli;
  chilli += Sweep(spine, Profile{{0, plumpness * .6f}, {.12f, plumpness}, {.55f, plumpness * .75f}, {1, 0}},
                  {.sides = 14, .steps = 26})
                .Paint(skin)
                .With(kGlossy);
  // The cap is a flattened ball turned to point out of the pod. At .85 of the plumpness it covers
  // the pod's blunt end, which is .6 of it. Grooves are cut before the turn because Fluted works
  // round the y axis.
  chilli += Fluted(Ball({plumpness * .85f, .05f, plumpness * .85f}, 24), 6, .12f)
                .Along(spine[0] - spine[1])
                .At(spine[0])
                .Paint(kStalk)
                .With(kSatin);
  chilli += Rod({spine[0], {-.35f, .22f, .09f}, {-.37f, .32f, .1f}, {-.33f, .38f, .1f}}, .024f).Paint(kStalk);
  return chilli;
}

Prop GreenChillies() {
  Prop pair;
  // Two pods from the same builder, set apart in z and turned opposite ways, with different curls
  // so that they don't look like copies.
  pair.Put(Chilli(0x58c23c, .085f, .06f), {0, -.025f, -.09f}, {0, 8, 0}, .95f);
  return pair.Put(Chilli(0x8fd43a, .08f, .2f), {0, 0, .11f}, {0, -14, 6}, .92f);
}

Prop Lemon() {
  const Field peel = [](Vec3 p) {
    // Folding the point over the middle lets one small sphere make the nub at both ends. It is
    // centred at .29, just past the body's .28, and the blend of .09 draws it out smoothly.
    return sd::Union(sd::Ellipsoid(p, {0, .21f, 0}, {.28f, .21f, .21f}),
                     sd::Sphere(sd::Mirror(p), {.29f, .21f, 0}, .04f), .09f);
  };
  Picture flesh(128, 128, 0xfffbe0);
  // Eight wedges, 45 degrees apart, turned about the middle of the picture.
  for (int i = 0; i < 8; ++i) {
    flesh.Placed({.at = {64, 64}, .degrees = i * 45.f},
                 [&] { flesh.Fill("M 0 -7 L -17 -48 Q 0 -56 17 -48 Z", 0xffe455); });
  }
  Prop slice;
  slice += Ring(.165f, .022f).Along(kForward).Paint(0xffd92e).With(kGlossy);
  // The picture spans .33, twice the slice's radius, so the wedges fill it up to the ring of peel.
  slice += Extrude(OvalOutline(Vec2(.165f)), .04f).Project(flesh, Vec3(0), kRight * .33f, kUp * .33f).With(kGlossy);
  Prop lemon;
  lemon += SculptFood(peel).Turn({0, -14, 0}).At({-.04f, 0, .07f}).Paint(0xffdf33).With(kGlossy);
  lemon += Leaf({{-.22f, .34f, .04f}, {-.17f, .46f, .04f}, {-.02f, .5f, .04f}}, .06f);
  return lemon.Put(slice, {.17f, .14f, -.22f}, {42, -12, 0});
}

Prop WormyApple() {
  const Field fruit = [](Vec3 p) {
    // Two cuts of different softness: a wide blend of .12 makes the dimple for the stalk, and a
    // tight one of .03 leaves the wormhole with a clear rim.
    const float round =
        sd::Subtract(sd::Ellipsoid(p, {0, .235f, 0}, {.27f, .24f, .27f}), sd::Sphere(p, {0, .52f, 0}, .07f), .12f);
    return sd::Subtract(round, sd::Sphere(p, {.12f, .3f, -.23f}, .06f), .03f);
  };
  // The first bruise is at the wormhole, which browns its edge. If the hole moves, this has to
  // move too, and so does the start of the worm below.
  const std::vector<Vec3> bruises{{.12f, .3f, -.21f}, {-.15f, .2f, -.22f}, {-.13f, .41f, -.1f}, {.24f, .15f, -.08f}};
  Prop apple;
  apple += SculptFood(fruit, 3000)
               .PaintBy([&](Vec3 p) { return Tint(0xa9cc4a).Mixed(kBruise, Spotted(p, bruises, .1f)); })
               .With(kSatin);
  apple += Rod({{0, .42f, 0}, {0, .52f, 0}, {-.03f, .58f, 0}}, .016f).Paint(kBruise);
  apple += Leaf({{0, .51f, 0}, {-.1f, .54f, 0}, {-.21f, .46f, -.02f}}, .05f).Paint(0xb8943c);
  const std::vector<Vec3> worm{{.1f, .29f, -.17f}, {.17f, .31f, -.28f}, {.25f, .38f, -.26f}, {.25f, .47f, -.25f}};
  // The beads stop at 6/7 of the path because the end belongs to the larger head. The eyes are
  // placed from that same last point and go along if it changes.
  for (int i = 0; i < 7; ++i) apple += Ball(.04f, 10).At(Spline(worm, i / 7.f)).Paint(0xff9fb0).With(kGlossy);
  apple += Ball(.056f, 12).At(worm.back()).Paint(0xff9fb0).With(kGlossy);
  for (const float x : {-.022f, .022f}) apple += Ball(.012f, 6).At(worm.back() + Vec3(x, .022f, -.047f)).Paint(kInk);
  return apple;
}

Prop Garlic() {
  const std::vector<Vec2> bulb{{0, .02f}, {.2f, 0}, {.3f, .16f}, {.2f, .33f}, {.05f, .4f}, {.04f, .56f}, {0, .57f}};
  // Seven veins for the seven grooves that Fluted presses: the cosine is -1 at the bottom of a
  // groove, where the ramp is full. They are strongest low on the bulb, fade out by .55, and are
  // at most .75 of the purple. Painting and grooving both go by the angle round the y axis, so the
  // bulb is moved off it only afterwards.
  const auto veined = [](Vec3 p) {
    return Tint(0xfdf6ee).Mixed(0xc79ad6,
                                Ramp(.3f, -1, std::cos(std::atan2(p.x, p.z) * 7)) * Ramp(.55f, .1f, p.y) * .75f);
  };
  Prop garlic;
  garlic += Fluted(Lathe(bulb, 56, 2), 7, .075f).PaintBy(veined).At({-.05f, 0, .05f}).With(kSatin);
  garlic += Sweep({{.08f, .08f, -.3f}, {.22f, .06f, -.26f}, {.34f, .15f, -.14f}},
                  Profile{{0, 0}, {.1f, .05f}, {.45f, .075f}, {1, 0}}, {.steps = 14})
                .Paint(0xfbeccb)
                .With(kSatin);
  return garlic;
}

Prop Onion() {
  const std::vector<Vec2> bulb{{0, 0}, {.2f, 0}, {.31f, .2f}, {.21f, .38f}, {.05f, .43f}, {.035f, .5f}};
  Prop onion;
  onion += Lathe(bulb, 28, 2).Wrap(pattern::Bars(0xb2499c, 0xd784c2, .16f), {14, 1}).With(kGlossy);
  for (const float lean : {-.13f, .02f, .14f}) {
    // Shoots start at .45, inside the neck that ends at .5, so their lower ends are hidden. The
    // more one leans the lower its tip: a lean of .14 gives .64 - .042 = .598.
    onion += Sweep({{0, .45f, 0}, {lean * .3f, .55f, 0}, {lean, .64f - std::abs(lean) * .3f, 0}},
                   Profile{{0, .03f}, {.6f, .024f}, {1, 0}})
                 .Gradient(0xe8e6a8, .47f, kLeaf, .58f);
  }
  return onion;
}

Prop Toadstool() {
  const Field cap = [](Vec3 p) {
    // The last term is negative above .29, so the intersection keeps the upper part of the
    // ellipsoid and rounds the rim by .06.
    return sd::Intersect(sd::Ellipsoid(p, {0, .3f, 0}, {.29f, .24f, .29f}), .29f - p.y, .06f);
  };
  Prop toadstool;
  toadstool += Lathe({{0, 0}, {.13f, 0}, {.12f, .1f}, {.075f, .32f}}, 16).Paint(0xfbeedd);
  toadstool += Cone(.135f, .08f, .05f).At({0, .16f, 0}).Paint(kWhite);
  toadstool += SculptFood(cap, 600).Paint(0x9a5ad8).With(kGlossy);
  for (int i = 0; i < 13; ++i) {
    // Successive spots are .382 of a turn apart, and the square root spreads them evenly over the
    // area instead of crowding the middle. The outermost, at .27 * sqrt(12.3 / 13) = .263, still
    // lies within the cap's .29, so the drop from .7 lands on it.
    const Vec3 at = Land(cap, Around(i * .382f, .27f * std::sqrt((i + .3f) / 13), .7f), -kUp);
    const float size = .032f + .022f * Scatter(i);
    // The spots are thin in y, and turning that axis to the surface normal lays them flat on the
    // cap.
    toadstool += Ball({size, .012f, size}, 10).Along(FieldNormal(cap, at)).At(at).Paint(0xd9f76a);
  }
  return Prop().Put(toadstool, {-.07f, 0, .04f}, {0, 0, 5}).Put(toadstool, {.22f, 0, -.16f}, {0, 70, -6}, .48f);
}

Prop SproutingPotato() {
  const Field tuber = [](Vec3 p) {
    return sd::Union(sd::Ellipsoid(p, {-.1f, .19f, 0}, {.24f, .19f, .21f}),
                     sd::Ellipsoid(p, {.15f, .16f, -.02f}, {.21f, .16f, .18f}), .1f);
  };
  std::vector<Vec3> eyes;
  // Fourteen eyes from end to end in x, dropped from above onto the skin. Their z runs from -.17
  // to at most .1, which favours the side that is shown.
  for (int i = 0; i < 14; ++i) eyes.push_back(Land(tuber, {-.28f + .043f * i, .7f, -.17f + .27f * Scatter(i)}, -kUp));
  Prop potato;
  potato += SculptFood(tuber, 2600).PaintBy([&](Vec3 p) {
    return Tint(0xcfa068).Mixed(0x9fb45a, Ramp(.05f, .35f, p.x)).Mixed(kBruise, Spotted(p, eyes, .035f));
  });
  // These are indices into the fourteen eyes, so they must stay below that number. Each sprout
  // leaves along the surface normal for .08 and then bends upwards to the tip, where two leaves
  // spread.
  for (const int i : {2, 6, 11}) {
    const Vec3 out = FieldNormal(tuber, eyes[i]);
    const Vec3 tip = eyes[i] + out * .1f + Vec3(i % 4 ? -.03f : .04f, .08f, 0);
    potato += Rod({eyes[i], eyes[i] + out * .08f, tip}, .018f).Paint(0xeef5c0);
    for (const float x : {-.09f, .08f})
      potato += Leaf({tip, tip + Vec3(x * .5f, .04f, 0), tip + Vec3(x, .04f, 0)}, .03f);
  }
  return potato;
}

Prop OldBanana() {
  const std::vector<Vec3> spine{{-.33f, .3f, .05f}, {-.18f, .13f, -.04f}, {.1f, .105f, -.07f}, {.34f, .24f, .03f}};
  std::vector<Vec3> spots;
  // Each spot is .1 from the spine, close to the skin where the fruit is thickest. The direction
  // runs upwards and mostly towards -z, so the marks show from the front. The offsets 40 and 80
  // draw other scattered values than the one that picks the place along the spine.
  for (int i = 0; i < 30; ++i)
    spots.push_back(Spline(spine, Scatter(i)) + glm::normalize(Vec3(0, Scatter(i + 40), Scatter(i + 80) - .9f)) * .1f);
  const auto mottled = [&](Vec3 p) {
    // The larger of the two wins, so a spot near an end doesn't darken it twice. The ends begin to
    // brown at .22 from the middle and are fully brown at .33.
    return Tint(0xe8c545).Mixed(0x6e4428, std::max(Spotted(p, spots, .035f), Ramp(.22f, .33f, std::abs(p.x))));
  };
  Prop banana;
  banana +=
      Sweep(spine, Profile{{0, .03f}, {.15f, .09f}, {.5f, .105f}, {.88f, .085f}, {1, 0}}, {.sides = 28, .steps = 64})
          .PaintBy(mottled)
          .With(kSatin);
  banana += Rod({spine[0], {-.37f, .39f, .08f}}, .03f).Paint(0x6e4428);
  for (const Vec3 fly : {Vec3(-.05f, .45f, 0), Vec3(.17f, .52f, 0)}) {
    banana += Ball({.032f, .024f, .024f}, 8).At(fly).Paint(kNavy);
    // The sign of x also sets the tilt: .022 * 1200 = 26.4 degrees, in opposite directions, so the
    // wings splay.
    for (const float x : {-.022f, .022f})
      banana += Ball({.017f, .028f, .008f}, 8).Turn({0, 0, -x * 1200}).At(fly + Vec3(x, .035f, 0)).Paint(0xe4f4ff);
  }
  return banana;
}

Prop TinnedHerring() {
  Prop fish;
  // Modelled upright and coloured across its width, from pale at x = -.02 to blue at .06.
  fish += Ball({.095f, .21f, .06f})
              .PaintBy([](Vec3 p) { return Tint(0xdfe9f2).Mixed(0x5f8fc0, Ramp(-.02f, .06f, p.x)); })
              .With(kGlossy);
  fish += Ball({.036f, .036f, .014f}, 10).At({.01f, .115f, -.045f}).Paint(kWhite);
  for (const float turn : {45.f, -45.f})
    fish += Box({.05f, .01f, .008f}, .003f).Turn({0, 0, turn}).At({.01f, .115f, -.06f}).Paint(kInk);
  fish += Ring(.024f, .011f, 12).At({0, .205f, 0}).Paint(kRose);
  Prop tin;
  tin += Cylinder(.27f, .19f, .01f).Paint(0xffc83c).With(kGlossy);
  // The label is 4 mm wider than the tin, so it lies outside the wall and doesn't coincide with
  // it.
  tin += Cylinder(.274f, .07f, .003f).At({0, .06f, 0}).Paint(0xe8503f).With(kSatin);
  // The surface comes to .197, just over the tin's own top at .19, and the upper rim at .195
  // frames it.
  tin += Cylinder(.255f, .012f).At({0, .185f, 0}).Paint(0x9fbf5a).With(kGlossy);
  for (const float y : {.015f, .195f}) tin += Ring(.27f, .015f).At({0, y, 0}).Paint(0xd5dbe8).With(kGlossy);
  tin += Cylinder(.24f, .012f).Turn({-62, 0, 0}).At({0, .39f, .33f}).Paint(0xa9b6d0).With(kGlossy);
  tin += Extrude(PathOutline("M -3 0 L -12 20 Q 0 12 12 20 L 3 0 Z", .011f), .035f, .012f)
             .Turn({0, 0, -20})
             .At({.11f, .18f, .02f})
             .Paint(0x5f8fc0)
             .With(kGlossy);
  // The fish is .21 * 1.15 = .24 from middle to end, so from .29 its lower end goes well under the
  // surface. The tail made above is a separate piece that sticks out elsewhere.
  return tin.Put(fish, {-.08f, .29f, -.05f}, {16, 0, 14}, 1.15f);
}

const Recipe kNasties("nasties", [](Output& out) {
  // The names become paths under Entities/Eat/, so renaming one moves both its model and its
  // entity.
  SaveFood(out, "pepper", Chilli(0xf22f2f, .115f, .17f));
  SaveFood(out, "lajiao", GreenChillies());
  SaveFood(out, "lemon", Lemon());
  SaveFood(out, "apple", WormyApple());
  SaveFood(out, "dasuan", Garlic());
  SaveFood(out, "yangchong", Onion());
  SaveFood(out, "mogu", Toadstool());
  SaveFood(out, "tudou", SproutingPotato());
  SaveFood(out, "banana", OldBanana());
  SaveFood(out, "feiyu", TinnedHerring());
});

}  // namespace
}  // namespace nayvo::bake
