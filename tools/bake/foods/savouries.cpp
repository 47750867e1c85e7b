/*
 * Models five savoury foods from simple solids and sculpted distance fields, and saves each under
 * its own name. A builder gathers painted parts in one Prop, with y pointing up. All but the
 * burger are built level and then placed and tilted as a whole by an outer Put, so the positions
 * of their parts are in the untilted frame. The ham and the drumstick share AddBone, which needs a
 * bone that runs along +x.
 */
#include "bake/foods/food.h"

namespace nayvo::bake {
namespace {

constexpr Tint kBun = 0xf0a94e;
constexpr Tint kBone = 0xfff3dc;

Prop Burger() {
  // The term .29 - p.y is negative above y = .29, so the intersection keeps only the upper part of
  // the ellipsoid, from .29 up to about .51. The seeds land on this same field, so they follow any
  // change of its shape.
  const Field top = [](Vec3 p) {
    return sd::Intersect(sd::Ellipsoid(p, {0, .3f, 0}, {.31f, .21f, .31f}), .29f - p.y, .05f);
  };
  // Nine is a whole number of waves, so the frill meets itself where atan2 jumps from pi to -pi.
  // The ramp leaves the leaf flat inside radius .2.
  const auto frilled = [](Vec3 p) {
    return p + kUp * (std::sin(std::atan2(p.x, p.z) * 9) * .022f * Ramp(.2f, .33f, glm::length(Vec2(p.x, p.z))));
  };
  // The max keeps the base of the power from going negative, which would give NaN with the
  // exponent 1.2. A corner of the cheese lies about .375 from the middle and so drops by about
  // .06, while everything within .27 stays level.
  const auto drooping = [](Vec3 p) {
    return p - kUp * (.9f * std::pow(std::max(0.f, glm::length(Vec2(p.x, p.z)) - .27f), 1.2f));
  };
  Prop burger;
  burger += Cylinder(.29f, .1f, .045f).Paint(kBun.Lighter(.15f));
  burger += Cylinder(.305f, .09f, .04f).At({0, .095f, 0}).Paint(0x86452e).With(kSatin);
  burger += Panel({.53f, .53f}, .04f).Turn({90, 45, 0}).Warp(drooping).At({0, .195f, 0}).Paint(0xffcf3a);
  burger += Cylinder(.28f, .045f, .02f).At({0, .2f, 0}).Paint(0xf2483f).With(kGlossy);
  burger += Lathe({{0, 0}, {.25f, 0}, {.34f, .005f}, {.25f, .035f}, {0, .035f}}, 72, 0)
                .Warp(frilled)
                .At({0, .255f, 0})
                .Paint(0x7fd65a);
  burger += SculptFood(top, 600).Gradient(kBun.Lighter(.25f), .29f, 0xe58f35, .45f).With(kSatin);
  for (int i = 0; i < 20; ++i) {
    // Steps of .382 of a turn keep neighbouring seeds apart, and the square root spreads them
    // evenly by area, from radius .04 to .26. Each starts at height .7, above the bun, and travels
    // down to it.
    const Vec3 at = Land(top, Around(i * .382f, .26f * std::sqrt((i + .5f) / 20), .7f), -kUp);
    burger += Ball({.02f, .009f, .011f}, 6).Turn({0, i * 70.f, 0}).At(at).Paint(kBone);
  }
  return burger;
}

Prop Steak() {
  const Outline cut = PathOutline(
      "M -34 2 C -38 26 -8 28 10 22 C 40 18 40 -10 24 -20 C 10 -28 2 -12 -12 -16 C -26 -20 -32 -12 -34 2 Z", .01f);
  Picture seared(128, 128, 0xb5563a);
  // The strokes lean 50 to the left, so the last ones must start beyond the right edge: i = 6 runs
  // from x = 156 to 106 and still marks the lower corner of the 128 wide picture.
  for (int i = -2; i < 7; ++i) seared.Line({i * 26.f, 0}, {i * 26.f - 50, 128}, 8, 0x74301f);
  Prop steak;
  // The rim of fat is the same outline, made a little wider but thinner than the meat, so it shows
  // around the side while the meat stands above it.
  steak +=
      Extrude(cut, .1f, .04f).Scale({1.07f, 1.1f, 1}).Turn({90, 0, 0}).At({0, .055f, 0}).Paint(0xf6d5b0).With(kSatin);
  steak += Extrude(cut, .13f, .04f)
               .Turn({90, 0, 0})
               .At({0, .08f, 0})
               .Project(seared, Vec3(0), kRight * .8f, kForward * .8f)
               .With(kGlossy);
  steak += Box({.12f, .05f, .1f}, .015f).Turn({0, 25, 0}).At({.1f, .165f, .02f}).Paint(0xffe27a).With(kGlossy);
  for (int i = 0; i < 3; ++i) {
    const Vec3 root(-.07f, .16f, .03f);
    steak += Leaf({root, root + Around(.6f + i * .15f, .07f, .025f), root + Around(.6f + i * .15f, .15f, .01f)}, .035f);
  }
  return Prop().Put(steak, {0, .05f, 0}, {-14, 0, 0});
}

/// A bone along +x that ends in its two knobs at `tip`.
void AddBone(Prop& food, Vec3 from, Vec3 tip) {
  food += Rod({from, tip}, .038f).Paint(kBone).With(kSatin);
  // The knobs are offset in y and z whatever the direction of the rod, which is why the bone has
  // to run roughly along x.
  for (const float side : {-1.f, 1.f})
    food += Ball(.052f, 12).At(tip + Vec3(.015f, side * .035f, side * .012f)).Paint(kBone).With(kSatin);
}

Prop Ham() {
  Picture rind(128, 128, 0xc9603c);
  // The strokes repeat every 64 and cross 128 sideways over the full height, so they meet at
  // opposite edges and the picture can repeat without a seam.
  for (const float at : {-64.f, 0.f, 64.f, 128.f}) {
    rind.Line({at, 0}, {at + 128, 128}, 4, 0xe89a5c).Line({at + 64, 0}, {at - 64, 128}, 4, 0xe89a5c);
  }
  Prop ham;
  ham += Lathe({{.19f, 0}, {.25f, .06f}, {.24f, .25f}, {.1f, .45f}, {.04f, .5f}}, 24, 2)
             .Wrap(rind, {4, 2})
             .Along(kRight)
             .With(kGlossy);
  // The cut end faces -x. Each smaller piece sits further that way, at .02, .012 and then -.018,
  // so it is not buried in the one before.
  ham += Cylinder(.205f, .03f, .012f).Along(-kRight).At({.02f, 0, 0}).Paint(0xffe6da);
  ham += Cylinder(.175f, .03f, .01f).Along(-kRight).At({.012f, 0, 0}).Paint(0xff96a0).With(kSatin);
  ham += Ring(.038f, .018f, 14).Along(kRight).At({-.018f, 0, 0}).Paint(kBone);
  AddBone(ham, {.4f, 0, 0}, {.61f, 0, 0});
  return Prop().Put(ham, {-.22f, .235f, -.12f}, {0, -40, 6});
}

Prop Drumstick() {
  // The product stays within -1 and 1, so it shifts the surface by about .006 at most. Adding it
  // to the field pushes the surface inward where it is positive, and the paint uses the same value
  // to darken those hollows.
  const auto crumbs = [](Vec3 p) { return std::sin(p.x * 61) * std::sin(p.y * 57 + p.x * 20) * std::sin(p.z * 53); };
  const Field meat = [&](Vec3 p) {
    const float plump = sd::Ellipsoid(p, {-.15f, .19f, 0}, {.22f, .185f, .185f});
    return sd::Union(plump, sd::Capsule(p, {-.1f, .19f, 0}, {.13f, .22f, 0}, .12f, .06f), .08f) + .006f * crumbs(p);
  };
  Prop leg;
  leg += SculptFood(meat, 2200)
             .PaintBy([&](Vec3 p) { return Tint(0xeda13f).Mixed(0xc96f2a, Ramp(-.5f, .8f, crumbs(p))); })
             .With(kSatin);
  AddBone(leg, {.1f, .215f, 0}, {.32f, .26f, 0});
  return Prop().Put(leg, Vec3(0), {0, -14, 0});
}

Prop Corn() {
  const Profile girth{{0, .085f}, {.2f, .125f}, {.7f, .115f}, {1, .04f}};
  Prop corn;
  corn += Sweep({{-.26f, 0, 0}, {.33f, 0, 0}}, girth).Paint(0xf0a92a);
  corn += Ball(.045f, 8).At({.33f, 0, 0}).Paint(0xffd83f);
  for (int row = 0; row < 12; ++row) {
    for (int i = 0; i < 12; ++i) {
      // Odd rows are shifted by half a kernel, so each kernel sits between two of the row before.
      // Around gives a circle in the ground plane, and its x and z are used as y and z to stand
      // that circle around the cob.
      const Vec3 out = Around((i + row % 2 * .5f) / 12, girth(row / 11.f), 0);
      corn += Ball({.033f, .036f, .036f}, 6)
                  .At({-.25f + row * .051f, out.x, out.z})
                  .Paint(Tint(0xffd83f).Lighter(.3f * Scatter(row * 12 + i)))
                  .With(kGlossy);
    }
  }
  // Each husk leaf starts on the axis at the stem and ends .27 away from it, well clear of the
  // cob's greatest radius of .125, so the tips open outwards.
  for (const Vec2 way : {Vec2(.95f, .3f), Vec2(-.45f, -.9f), Vec2(-.45f, .9f)}) {
    const Vec3 out(0, way.x, way.y);
    corn += Sweep({Vec3(-.34f, 0, 0), Vec3(-.22f, 0, 0) + out * .15f, Vec3(-.05f, 0, 0) + out * .18f,
                   Vec3(.1f, 0, 0) + out * .27f},
                  Profile{{0, .04f}, {.4f, .115f}, {1, 0}}, {.flatness = .22f, .facing = [=](Vec3) { return out; }})
                .Paint(0x78c95e);
  }
  corn += Rod({{-.3f, 0, 0}, {-.4f, 0, 0}}, .04f).Paint(0x9ad670);
  return Prop().Put(corn, {.02f, .2f, 0}, {0, -16, 14});
}

const Recipe kSavouries("savouries", [](Output& out) {
  SaveFood(out, "hamburg", Burger());
  SaveFood(out, "steak", Steak());
  SaveFood(out, "ham", Ham());
  SaveFood(out, "jichi", Drumstick());
  SaveFood(out, "yumi", Corn());
});

}  // namespace
}  // namespace nayvo::bake
