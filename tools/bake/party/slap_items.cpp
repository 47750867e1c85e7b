// What can hide under a paper in the slap game, and the mess that each makes. They fit under a paper and face -z.

#include "bake/cast/head.h"
#include "bake/foods/food.h"

namespace nayvo::bake {
namespace {

constexpr Tint kDung = 0x9a6238;
constexpr Tint kFlour = 0xfffdf8;

void AddGooglyEyes(Prop& prop, Vec3 right, float radius) {
  prop.AddPair(Ball(radius, 10).At(right).With({.glow = .5f, .occluded = false}));
  // The pupil's offset and size are shares of the eye's radius. Its centre lies about .76 of a
  // radius out and it is half a radius wide, so it bulges through the white towards -z.
  prop.AddPair(Ball(radius * .5f, 8).At(right + Vec3(-.15f, .25f, -.7f) * radius).Paint(kInk).With(kGlossy));
}

Prop Durian() {
  constexpr int kThorns = 90;
  const Vec3 radii(.05f, .042f, .044f), middle(0, .05f, 0);
  Prop durian;
  durian += Ball(radii).At(middle).Paint(0x8fb43c);
  for (int i = 0; i < kThorns; ++i) {
    // Equal steps in height cover equal areas of a ball, so the thorns are evenly spread. The
    // heights run from about .989 to -.989, and the half step keeps them off the poles.
    const float height = 1 - 2 * (i + .5f) / kThorns;
    // .382 of a turn is the golden angle, which stops the thorns from lining up in columns. The
    // root makes the direction one unit long.
    const Vec3 out = Around(i * .382f, std::sqrt(1 - height * height), height);
    // At .95 of the radii the base of each thorn is sunk into the husk, which leaves no gap under
    // it.
    durian +=
        Cone(.009f, .001f, .018f, 5).Gradient(0x9cc043, 0, 0xf0e070, .016f).Along(out).At(middle + out * radii * .95f);
  }
  durian += Rod({{0, .09, 0}, {.004, .105, 0}, {.016, .114, 0}}, .006f, 6).Paint(kDung);
  return durian;
}

/// A sore patch with thorns in it, for a palm that faces +z.
Prop Thorns() {
  Prop thorns;
  thorns += Ball({.028, .032, .009}).Paint(0xff7f88).With(kSatin);
  for (int i = 0; i < 6; ++i) {
    const Vec3 out = Around(i * .382f, .35f + i * .12f, 0);
    // The spiral is laid out flat, so its z becomes the height on the palm. Its radius ends at
    // .95, which keeps the thorns within the sore patch.
    const Vec3 place(out.x * .021f, out.z * .025f, .004f);
    // The narrow end goes into the skin, and the ball rounds off the wide end. They are joined
    // before they are aimed, so that they lean outwards as one.
    thorns += Cone(.002f, .006f, .017f, 6)
                  .Join(Ball(.006f, 6).At({0, .017, 0}))
                  .Along(place + kForward * .03f)
                  .At(place)
                  .Paint(0x9cc043);
  }
  return thorns;
}

Prop Dung() {
  std::vector<Vec3> coil;
  // Almost three turns (20 / 7), rising from .02 to .094. Dividing by 21 keeps the radius above 0
  // at the last step, and the point added below makes the tip.
  for (int i = 0; i <= 20; ++i) coil.push_back(Around(.4f + i / 7.f, .044f * (1 - i / 21.f), .02f + i * .0037f));
  coil.push_back({.008f, .108f, 0});
  Prop dung;
  dung += Sweep(coil, Profile{{0, 0}, {.03f, .02f}, {.8f, .016f}, {1, 0}}, {.steps = 60}).Paint(kDung).With(kSatin);
  // Fills the hollow inside the coil.
  dung += Cone(.04f, .005f, .09f, 10).Paint(kDung);
  AddGooglyEyes(dung, {.016f, .055f, -.042f}, .013f);
  return dung;
}

/// A flat blot with drops around it.
Prop Splat(Tint tint, float radius, const Finish& finish) {
  Prop splat;
  splat += Fluted(Ball({radius, radius * .22f, radius}, 36), 7, .16f).Paint(tint).With(finish);
  for (int i = 0; i < 7; ++i) {
    const Vec3 size = Vec3(1, .5f, 1) * radius * (.1f + .12f * Scatter(i));
    // The distance takes another index than the size does, so that the two do not vary together.
    splat += Ball(size, 8).At(Around(i / 7.f, radius * (1.25f + .3f * Scatter(i + 9)), 0)).Paint(tint).With(finish);
  }
  return splat;
}

Prop Cockroach() {
  constexpr Tint kLimb = 0x6e3d2a;
  Prop roach;
  roach += Ball({.026, .015, .044}).At({0, .022, .01}).Paint(0xd9954f);
  roach.AddPair(Ball({.018, .014, .043}).Turn({0, 7, 0}).At({.013, .03, .014}).Paint(0xa5522b).With(kGlossy));
  roach += Ball({.021, .018, .019}).At({0, .032, -.034}).Paint(0x8a4526).With(kSatin);
  AddGooglyEyes(roach, {.011f, .044f, -.044f}, .0105f);
  roach.AddPair(Rod({{.006, .048, -.034}, {.016, .082, -.04}, {.042, .094, -.052}}, .002f, 5).Paint(kLimb));
  for (const float z : {-.018f, .006f, .03f}) {
    // The factors on z splay the legs: the front foot lands at -.032 and the back one at .054. A
    // foot's height equals the leg's radius, so it rests on the ground.
    roach.AddPair(Rod({{.018, .02, z}, {.042, .027, z * 1.3f}, {.056, .003, z * 1.8f}}, .003f, 5).Paint(kLimb));
  }
  return roach;
}

Prop FlourBag() {
  Picture print(128, 128, 0xf3dfbc);
  print.Dot({64, 70}, 34, 0x6aa9ec).Line({64, 96}, {64, 52}, 3, kGold);
  // Three pairs of grains, at 57 and 71 on either side of the stem, climb from 82 to 60. The
  // seventh sits alone at the top, at (64, 49).
  for (int i = 0; i < 7; ++i) print.Oval({i == 6 ? 64 : 57 + i % 2 * 14, 82 - i / 2 * 11}, {6, 7}, kGold);
  Prop bag;
  bag += Box({.088, .08, .064}, .018f, .006f).At({0, .04, 0}).Project(print, {0, .042, 0}, kRight * .11f, kUp * .11f);
  bag += Ring(.036f, .008f, 18, 6).Scale({1.1, 1, .82}).At({0, .08, 0}).Paint(0xe9cd9c);
  bag += Ball({.036, .026, .027}).At({0, .083, 0}).Paint(kFlour).With({.glow = .4f});
  return bag;
}

/// In the space of her node "Face".
Prop FlouryFace() {
  Picture dust(128, 128);
  for (int i = 0; i < 26; ++i) {
    // The root spreads the puffs evenly over a disc instead of crowding them at its centre.
    const Vec3 place = Around(i * .382f, 50 * std::sqrt((i + .5f) / 26), 0);
    dust.Glow(Vec2(64 + place.x, 64 + place.z), Vec2(20), kWhite);
  }
  Prop face;
  face += Ball({.0155, .02, .014}).At({0, -.049, .145}).Paint(kFlour).With({.glow = .6f, .occluded = false});
  face += Sheet(14, 14,
                [](float u, float v) {
                  const Vec2 place(1 - 2 * u, 1 - 2 * v);
                  // Rounds the square sheet into a disc. The corner (1, 1) becomes (.71, .71),
                  // which is one unit from the centre, and the middle of each edge stays where it
                  // is.
                  const Vec2 rounded = place * glm::sqrt(1.f - Vec2(place.y * place.y, place.x * place.x) / 2.f);
                  return OnFace(Person::Woman, rounded * Vec2(.122f, .115f) - Vec2(0, .015f), .002f);
                })
              .Wrap(dust)
              .With({.glow = .6f, .seeThrough = true, .castsShadow = false, .occluded = false});
  return face;
}

const Recipe kItems("Props/Slap/items", [](Output& out) {
  // Takes the prop by value, as the occlusion is baked into it before it is saved.
  const auto save = [&](const std::string& name, Prop prop) {
    BakeOcclusion(prop);
    SaveModel(out, "Props/Slap/" + name, prop);
  };
  save("Durian", Durian());
  save("Thorns", Thorns());
  save("Dung", Dung());
  save("DungSplat", Splat(kDung, .06f, kGlossy));
  save("Cockroach", Cockroach());
  save("FlourBag", FlourBag());
  save("FlourHeap", Splat(kFlour, .075f, {.glow = .3f}).Put(FlourBag().EachShape([](Shape& shape) {
    shape.Scale({1.2, .35, 1.2});
  })));
  save("FlouryFace", FlouryFace());
});

}  // namespace
}  // namespace nayvo::bake
