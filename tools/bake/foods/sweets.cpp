/*
 * Models six sweets and saves each under its own name. Strawberry, Cherry and Swirl are building
 * blocks that several of them reuse, scaled or moved into place. Sculpted bodies come from
 * distance fields, and seeds and sprinkles are dropped onto those same fields, so they stay on the
 * surface when its shape changes. Coatings such as icing and caramel are the body's own field,
 * slightly grown and cut off at a wavy hem.
 */
#include "bake/foods/food.h"

namespace nayvo::bake {
namespace {

constexpr Tint kSponge = 0xf7c878;
constexpr Tint kIcing = 0xff86bb;
constexpr Tint kBerry = 0xf43f55;
constexpr Tint kWhip = 0xfff8f0;
constexpr std::array<Tint, 5> kSprinkles{0xffffff, 0xffe14d, 0x5cc8ff, 0x7fe07a, 0xb595ec};

Prop Strawberry() {
  const Field flesh = [](Vec3 p) {
    return sd::Union(sd::Capsule(p, {0, .08f, 0}, {0, .3f, 0}, .07f, .2f),
                     sd::Ellipsoid(p, {0, .37f, 0}, {.25f, .15f, .25f}), .08f);
  };
  Prop berry;
  berry += SculptFood(flesh, 600).Gradient(0xe82a48, 0, 0xff6458, .55f).With(kGlossy);
  for (int i = 0; i < 60; ++i) {
    // The exponent below 1 makes the height rise quickly at first, so the seeds are sparse at the
    // narrow tip and closer together towards the wide top.
    const float height = .05f + .41f * std::pow(i / 60.f, .8f);
    berry += Ball({.011f, .018f, .011f}, 5)
                 .At(Land(flesh, Around(i * .382f, .5f, height), Around(i * .382f, -1, 0)))
                 .Paint(0xffe9a0);
  }
  for (int i = 0; i < 7; ++i) {
    berry += Leaf({{0, .52f, 0}, Around(i / 7.f, .13f, .56f), Around(i / 7.f, .26f, .5f)}, .055f);
  }
  berry += Rod({{0, .5f, 0}, {.01f, .59f, 0}, {.04f, .65f, 0}}, .02f).Paint(kLeaf);
  return berry;
}

Prop LeaningStrawberry() { return Prop().Put(Strawberry(), {-.2f, .04f, -.06f}, {14, 0, -42}, 1.08f); }

Shape Cherry(Vec3 at) { return Ball(.065f, 14).At(at).Paint(kBerry).With(kGlossy); }

/// Piped cream that winds up to a point.
Shape Swirl(float radius, float height, int turns) {
  std::vector<Vec3> path;
  // Eight steps make one turn, and the last index is included so that the path ends on the axis at
  // full height: two turns give 17 points. With no turns, t would be 0 / 0.
  for (int i = 0; i <= turns * 8; ++i) {
    const float t = i / (turns * 8.f);
    path.push_back(Around(i / 8.f, radius * .68f * (1 - t), height * t));
  }
  return Sweep(path, Profile{{0, 0}, {.05f, radius * .38f}, {.85f, radius * .33f}, {1, 0}},
               {.sides = 9, .steps = turns * 20});
}

Prop Doughnut() {
  const Field dough = [](Vec3 p) { return sd::Torus(p, {0, .135f, 0}, .225f, .135f); };
  // The dough is grown by .016 and kept only above the hem, which waves around the middle height
  // of .135. The 7 and 3 are whole numbers, so the hem closes on itself.
  const Field icing = [&](Vec3 p) {
    const float angle = std::atan2(p.x, p.z);
    const float hem = .135f + .026f * std::sin(angle * 7) + .012f * std::sin(angle * 3);
    return sd::Intersect(dough(p) - .016f, hem - p.y, .02f);
  };
  Prop doughnut;
  // The ring has the same radii and height as the dough field. Change them together, or the icing
  // will sink in or float.
  doughnut += Ring(.225f, .135f, 28, 12).At({0, .135f, 0}).Paint(0xeaa85c);
  doughnut += SculptFood(icing, 1400).Paint(kIcing).With(kGlossy);
  for (int i = 0; i < 38; ++i) {
    const Vec3 at = Land(icing, Around(i * .382f, .14f + .18f * Scatter(i), .5f), -kUp);
    // The cross product is at right angles to the surface normal, so a sprinkle lies along the
    // icing instead of standing in it. The offset of 50 draws other scatter values than those used
    // for the radius.
    const Vec3 lie = glm::normalize(glm::cross(FieldNormal(icing, at), Around(Scatter(i + 50), 1, .01f))) * .018f;
    doughnut += Rod({at - lie, at + lie}, .01f, 5).Paint(kSprinkles[i % kSprinkles.size()]);
  }
  return doughnut;
}

Prop CakeSlice() {
  const Outline wedge = PathOutline("M -36 0 L 26 -24 Q 38 0 26 24 Z", .01f);
  const std::pair<Tint, float> layers[] = {
      {kSponge, .1f}, {kWhip, .045f}, {kIcing, .035f}, {kSponge, .1f}, {kWhip, .07f}};
  Prop slice;
  float top = 0;
  for (const auto& [tint, height] : layers) {
    // Each layer is .01 thicker than its share of the stack, so it reaches .005 past both faces
    // and overlaps its neighbours without a gap.
    slice +=
        Extrude(wedge, height + .01f, .016f).Turn({90, 0, 0}).At({0, top + height / 2, 0}).Paint(tint).With(kSatin);
    top += height;
  }
  // Subtracting z squared follows the bulging back edge of the wedge: the middle swirl sits at x =
  // .25 and the outer two at about .224.
  for (const float z : {-.16f, 0.f, .16f})
    slice += Swirl(.07f, .08f, 2).At({.25f - z * z, top + .015f, z}).Paint(kIcing);
  // The berry is turned almost upside down about its tip end. Its crown, .52 up, comes to about
  // .208 at this scale, so lifting it by .21 rests the crown on the cake.
  slice.Put(Strawberry(), {.06f, top + .21f, 0}, {0, 0, 172}, .4f);
  return Prop().Put(slice, Vec3(0), {0, -24, 0}, 1.05f);
}

Prop Cupcake() {
  Prop cake;
  cake +=
      Fluted(Lathe({{0, 0}, {.17f, 0}, {.18f, .02f}, {.25f, .22f}, {.23f, .225f}}, 72, 0), 18, .035f).Paint(0x74cdf2);
  cake += Ball({.255f, .1f, .255f}, 20).At({0, .23f, 0}).Paint(0x9a5a3c);
  cake += Swirl(.24f, .2f, 3).At({0, .32f, 0}).Gradient(0xffc2dc, .25f, kWhip, .55f).With(kSatin);
  cake += Cherry({0, .58f, 0});
  for (int i = 0; i < 16; ++i) {
    // Radius and height change together, from .21 at .37 to about .08 at .53, so the sprinkles
    // follow the narrowing cream. Their index runs from 1 to 4 and skips white, which would hardly
    // show there.
    const float t = i / 16.f;
    cake += Ball(.015f, 6).At(Around(i * .382f, .21f - .135f * t, .37f + .17f * t)).Paint(kSprinkles[1 + i % 4]);
  }
  return cake;
}

Prop Pudding() {
  const Field custard = [](Vec3 p) {
    // The radius shrinks from about .3 at the plate to about .21 at the top, with ten shallow ribs
    // that the caramel inherits.
    const float radius = .3f - .27f * p.y + .008f * std::cos(std::atan2(p.x, p.z) * 10);
    return sd::Cylinder(p, {0, .17f, 0}, radius, .34f, .06f);
  };
  const Field caramel = [&](Vec3 p) {
    // Only the positive half of each of the six waves counts, so there are six separate drips.
    // They pull the hem from .27 down to .185, and it stays level between them.
    const float drip = std::max(0.f, std::sin(std::atan2(p.x, p.z) * 6 + 1));
    return sd::Intersect(custard(p) - .014f, .27f - .085f * drip * drip - p.y, .02f);
  };
  Prop pudding;
  pudding += Cylinder(.35f, .018f, .009f).Paint(0xb96424).With(kGlossy);
  pudding += SculptFood(custard).Paint(0xffdf7a).With(kGlossy);
  pudding += SculptFood(caramel).Paint(0xb05a22).With(kGlossy);
  pudding += Swirl(.11f, .09f, 2).At({0, .38f, 0}).Paint(kWhip);
  pudding += Cherry({0, .52f, 0});
  return pudding;
}

Prop WrappedSweet() {
  // The angle is multiplied by a whole number, so the stripes join where atan2 wraps.
  const auto stripe = [](Vec3 p) { return std::sin(p.x * 34 + std::atan2(p.y, p.z) * 2); };
  Prop sweet;
  sweet += Ball({.21f, .175f, .175f}, 56)
               .PaintBy([&](Vec3 p) { return kWhip.Mixed(0xff5f9e, Ramp(-.3f, .3f, stripe(p))); })
               .With(kGlossy);
  const Shape twist = Fluted(Lathe({{.03f, 0}, {.04f, .04f}, {.16f, .2f}, {.13f, .215f}, {0, .17f}}, 42), 7, .16f);
  sweet.AddPair(twist.Copy().Scale({1, 1, .6f}).Along(kRight).At({.18f, 0, 0}).Paint(0x74cdf2).With(kGlossy));
  sweet.AddPair(Ring(.04f, .018f, 12).Along(kRight).At({.215f, 0, 0}).Paint(kGold).With(kGlossy));
  return Prop().Put(sweet, {0, .18f, 0}, {0, -18, 6});
}

const Recipe kSweets("sweets", [](Output& out) {
  SaveFood(out, "caomei", LeaningStrawberry());
  SaveFood(out, "doughnuts", Doughnut());
  SaveFood(out, "cake", CakeSlice());
  SaveFood(out, "xkcake", Cupcake());
  SaveFood(out, "buding", Pudding());
  SaveFood(out, "tang", WrappedSweet());
});

}  // namespace
}  // namespace nayvo::bake
