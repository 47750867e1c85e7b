// What lies around the house in the pulled-back view. That view never turns, so far sides are left out.

#include "bake/home/mats.h"
#include "bake/home/room_plan.h"

namespace nayvo::bake {
namespace {

constexpr Tint kGrass = 0xb6ec9e;
constexpr Tint kShadedGrass = 0x98dc94;
constexpr Tint kPaving = 0xffeed6;
// The direction in which the fixed view looks. Foliage drops its far side by it and Bush turns its
// flowers against it, so both must change if the view does.
const Vec3 kLineOfSight = FromEuler({30, -45, 0}) * kForward;

Picture Turf() {
  constexpr unsigned kPetals[] = {0xffffff, 0xffc2d4, 0xfff0a8};
  Picture turf = pattern::Checks(kGrass, kGrass.Lighter(.1f));
  const Vec2 size = turf.Size();
  for (int i = 0; i < 16; ++i) {
    // Each figure has its own cell of a 4 by 4 grid, and the .2 margin keeps it off the cell's
    // border, so figures neither collide nor get cut at the picture's edge.
    const Vec2 cell = Vec2(i % 4, i / 4) + .2f + .6f * Vec2(Scatter(i), Scatter(i + 40));
    // The turn of -45 matches the yaw of the view, so that the tufts look upright in it.
    turf.Placed({cell * size / 4.f, size / 256.f, -45}, [&] {
      if (i % 3 == 0) {
        turf.Fill(FlowerOutline(7, 5), {0, 0}, kPetals[i / 3 % 3]).Dot({0, 0}, 2.2f, kMustard);
      } else {
        turf.Stroke("M -4 -6 L -2 2 M 0 -9 L 0 2 M 4 -6 L 2 2", 1.4f, 0x8fd07f);
      }
    });
  }
  return turf;
}

/// The ground between two rectangles around the house, `inner` and `outer` metres from its walls.
Shape Surround(float inner, float outer) {
  // Indices 0 to 3 go left front, left back, right back, right front. Index 4 wraps round to 0,
  // which closes the last side.
  const auto corner = [](int index, float margin) {
    return Vec3(index % 4 < 2 ? kRoomLeft - margin : kRoomRight + margin, 0,
                (index + 1) % 4 < 2 ? kRoomFront - margin : kRoomBack + margin);
  };
  Shape ground;
  for (int side = 0; side < 4; ++side) {
    // Each side is a trapezoid: u runs along the wall and v from the outer margin to the inner
    // one. Neighbours share the slanted edge at the corner, so they meet without overlapping.
    ground.Join(Sheet(1, 1, [&](float u, float v) {
      const float margin = glm::mix(outer, inner, v);
      return Lerp(corner(side, margin), corner(side + 1, margin), u);
    }));
  }
  return ground.With(kGlowing);
}

// Flat patches are stacked by `height`. Those that overlap need different heights, as in Pond,
// where they go up from .02 to .08.
Shape Patch(Vec2 radii, Tint tint, float height) {
  return Cutout(OvalOutline(radii, 20)).At(kUp * height).Paint(tint).With(kGlowing);
}

// The far part of the ball is cut away, except for a quarter radius beyond the middle, which keeps
// the visible outline whole. Trim and Gradient measure from the ball's own centre, so they have to
// come before At.
Shape Foliage(Vec3 at, float radius, Tint leaves) {
  static const Picture dapples = pattern::Dots(0xf4f4f4, kWhite, .14f);
  return Ball({radius, radius * .9f, radius}, radius > .5f ? 14 : 10)
      .Trim([=](Vec3 centre) { return glm::dot(centre, kLineOfSight) > radius * .25f; })
      .Wrap(dapples, {7, 4})
      .Gradient(leaves, -radius, leaves.Lighter(.3f), radius)
      .At(at)
      .With({.gloss = 0, .glow = .6f, .castsShadow = false});
}

Prop Tree(Tint leaves) {
  Prop tree;
  tree += Patch(Vec2(1.05f), kShadedGrass, .02f);
  tree += Cone(.2f, .12f, 1.5f, 8).Paint(0xd39a62);
  tree += Foliage({0, 2.35f, 0}, .9f, leaves);
  tree += Foliage({-.5f, 1.7f, -.5f}, .66f, leaves);
  tree += Foliage({.6f, 1.75f, .35f}, .7f, leaves);
  return tree;
}

Prop Bush(Tint flowers) {
  Prop bush;
  bush += Patch(Vec2(.62f), kShadedGrass, .02f);
  bush += Foliage({-.12f, .3f, -.12f}, .42f, 0x6ccb72);
  bush += Foliage({.3f, .22f, .16f}, .32f, 0x7fd67f);
  // The gold centre is joined on while the star still lies flat, so that one turn points both at
  // the viewer.
  const Shape bloom = Cutout(StarOutline(.1f, 6, .75f))
                          .Paint(flowers)
                          .Join(Cutout(OvalOutline(Vec2(.03f), 6)).At(kUp * .01f).Paint(kGold))
                          .Along(-kLineOfSight)
                          .With(kGlowing);
  // The places lie just outside the foliage. The first is about .44 from the centre of the ball of
  // radius .42.
  const Vec3 places[] = {{.02f, .66f, -.34f}, {-.02f, .36f, -.58f}, {.27f, .46f, -.2f}, {.58f, .38f, .04f}};
  for (const Vec3 at : places) bush += bloom.Copy().At(at);
  return bush;
}

/// It runs along x from the origin.
Prop Fence(float length) {
  Prop fence;
  fence += Panel({length, .08f}).At({length / 2, .42f, .02f}).Paint(kPeach);
  for (float x = .15f; x < length; x += .3f) {
    // Two columns are needed for a point in the middle: the top is .78 high there and .68 at the
    // edges. Pickets are .18 wide at steps of .3, which leaves gaps of .12.
    fence += Sheet(2, 1, [=](float u, float v) {
               return Vec3(x + .18f * (u - .5f), (1 - v) * (.78f - .2f * std::abs(u - .5f)), 0);
             }).Gradient(kPaving, 0, kWhite, .5f);
  }
  fence.EachShape([](Shape& shape) { shape.With(kGlowing); });
  return fence;
}

Prop Pond() {
  Prop pond;
  pond += Patch({1.5f, 1.15f}, kPaving, .02f);
  pond += Patch({1.34f, 1}, 0x8fd3f5, .04f);
  // The shift has y = 0 and comes on top of the height that Patch has already set.
  pond += Patch({1, .7f}, 0xa9e0fa, .06f).At({.1f, 0, -.1f});
  for (const Vec3 at : {Vec3(-.6f, 0, .3f), Vec3(.7f, 0, .25f), Vec3(-.3f, 0, -.5f)})
    pond += Patch(Vec2(.19f), 0x6ccb72, .08f).At(at);
  pond += Ball({.2f, .13f, .15f}, 8).At({.2f, .14f, -.1f}).Paint(kGold).With(kWallPaint);
  pond += Ball(.1f, 8).At({.08f, .31f, -.16f}).Paint(kGold).With(kWallPaint);
  pond += Ball({.07f, .025f, .05f}, 6).At({-.02f, .3f, -.22f}).Paint(kCoral).With(kWallPaint);
  return pond;
}

const Recipe kGarden("Rooms/Garden", [](Output& out) {
  constexpr float kTerrace = .7f, kTurfSide = 3.2f;
  Prop garden;
  // The turf starts at the margin where the terrace ends, so the two meet without overlapping. The
  // terrace itself begins .1 inside the walls, which hides its inner edge.
  garden += Surround(kTerrace, 26).Project(Turf(), Vec3(0), kRight * kTurfSide, kForward * kTurfSide);
  garden += Surround(-.1f, kTerrace).Project(pattern::Checks(kPaving, kPeach), Vec3(0), kRight * .7f, kForward * .7f);
  // Each thing is a node, so that only those in view are drawn.
  const auto plant = [&](const Prop& thing, Vec2 at, float yaw = 0) {
    // The number of children so far serves as the name, so each node gets a different one.
    garden.Child(std::to_string(garden.children.size()), {at.x, 0, at.y}, {0, yaw, 0}).Put(thing);
  };
  const Vec2 trees[] = {{-5.5f, 1.5f}, {-3.5f, 5},     {-6, -2.5f}, {.5f, 4.6f},    {4.2f, 4.8f},
                        {8, 2.6f},     {-5.6f, -6.5f}, {-9.5f, 4},  {-7.5f, 8.5f},  {-2, 9.5f},
                        {-10, -1},     {12, -5},       {.5f, -12},  {12.5f, -12.5f}};
  constexpr unsigned kLeaves[] = {0xffc0d6, 0x6fe08e, 0x9ae86e};
  for (size_t i = 0; i < std::size(trees); ++i) plant(Tree(kLeaves[i % 3]), trees[i]);
  const Vec2 bushes[] = {{-2.4f, -7.2f}, {-.2f, -7.2f}, {2, -7.2f},  {4.2f, -7.2f}, {7, -4.6f},  {7, -2.4f},
                         {7, -.2f},      {-3, -10},     {4, -11.5f}, {11, -1.5f},   {12.5f, -9}, {6.5f, -13.5f}};
  for (size_t i = 0; i < std::size(bushes); ++i) plant(Bush(i % 2 ? kWhite : kRose), bushes[i]);
  plant(Fence(9), {-4.5f, -8.6f});
  plant(Fence(6), {8.5f, -5}, -90);
  plant(Pond(), {7.6f, -8});
  SaveModel(out, "Rooms/Garden", garden);
});

}  // namespace
}  // namespace nayvo::bake
