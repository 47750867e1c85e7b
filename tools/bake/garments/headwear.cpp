/*
 * Makes hats and other things worn on the head, in head space, and passes them to the garment
 * through `AddToHead` or `AddPairToHead`. Hats are built standing on y = 0 and seated by `AddHat`,
 * which lifts and tilts them. A hat in two colours goes in as two calls, and both must use the
 * same tilt for its parts to stay together. The hood, headband, flower, earrings and glasses
 * bypass `AddHat` and carry their own positions.
 */
#include "bake/garments/headwear.h"

#include "bake/garments/locks.h"
#include "bake/kit/primitives.h"
#include "bake/kit/sculpt.h"
#include "bake/kit/sweep.h"

namespace nayvo::bake {
namespace {

constexpr Finish kOrnament{.gloss = .35f, .glow = .15f, .receive = .5f, .castsShadow = false, .occluded = false};

}  // namespace

// The lift comes before the turn, so the hat swings about the centre of the head instead of
// rocking on its own rim.
void AddHat(Garment& garment, Shape hat, Vec3 tiltDegrees) {
  AddToHead(garment, hat.At({0, .078f, 0}).Turn(tiltDegrees).At({0, .005f, -.002f}));
}

Shape Crown(float height) {
  return Lathe({{0, 0}, {.17f, 0}, {.192f, .004f}, {.19f, height * .6f}, {.12f, height}, {0, height}}, 28, 2);
}

// The profile runs out along the underside and back along the top. With radius .32 and droop .028,
// the edge spans y = -.028 to -.014.
Shape Brim(float radius, float droop) {
  return Lathe({{0, 0}, {.19f, -.002f}, {radius, -droop}, {radius, .014f - droop}, {.19f, .014f}, {0, .016f}}, 32);
}

Shape HatBand(Tint tint) { return Ring(.189f, .009f).Scale({1, 2.6f, 1}).At({0, .034f, 0}).Paint(tint); }

void AddBeret(Garment& garment, Tint tint) {
  Shape beret =
      Lathe({{0, 0}, {.14f, 0}, {.165f, .022f}, {.22f, .05f}, {.19f, .105f}, {.09f, .134f}, {0, .137f}}, 28, 2);
  AddHat(garment, beret.Join(Ball({.011f, .02f, .011f}, 8).At({0, .144f, 0})).Paint(tint), {-20, 0, -15});
}

void AddSunHat(Garment& garment, Tint straw, Tint ribbon) {
  AddHat(garment, Crown(.14f).Join(Brim(.32f, .028f)).Paint(straw));
  AddHat(garment, HatBand(ribbon));
}

void AddPeakedCap(Garment& garment, Tint crown, Tint peak) {
  AddHat(garment, Crown(.13f).Paint(crown));
  // The warp lowers the visor by 1.3 * x * x, which is about .025 at its sides, where x = .14.
  Shape visor = Ball({.14f, .01f, .14f}, 20).Warp([](Vec3 p) { return p - Vec3(0, 1.3f * p.x * p.x, 0); });
  AddHat(garment, visor.At({0, .018f, .165f}).Join(Ball(.014f, 8).At({0, .132f, 0})).Paint(peak));
}

void AddBobbleHat(Garment& garment, Tint wool, Tint trim) {
  AddHat(garment, Crown(.17f).Paint(wool));
  AddHat(garment,
         Ring(.182f, .02f).Scale({1, 1.7f, 1}).At({0, .012f, 0}).Join(Ball(.048f).At({0, .2f, 0})).Paint(trim));
}

void AddHood(Garment& garment, Tint cloth, Tint rim) {
  const Vec3 centre(0, .005f, -.005f);
  const Vec3 radii(.2f, .205f, .2f);
  constexpr float kOpening = .098f;
  const Field hood = [&](Vec3 p) { return sd::Intersect(sd::Ellipsoid(p, centre, radii), p.z - kOpening, .01f); };
  // Cutting the solid at `kOpening` leaves a flat face across the front, and the trim takes that
  // away to open the hood.
  Shape shell =
      Sculpt(hood, Vec3(-.22f), Vec3(.22f), 1400).Trim([](Vec3 p) { return p.z > kOpening - .002f; }).Paint(cloth);
  // The smaller, inside-out copy gives the open shell a lining.
  AddToHead(garment, shell.Copy().Join(shell.Copy().Inflate(-.004f).InsideOut()));
  AddToHead(garment, Ring(.168f, .021f, 32).Turn({90, 0, 0}).At({0, centre.y - .003f, kOpening}).Paint(rim));
}

void AddHeadband(Garment& garment, Tint tint) {
  std::vector<Vec3> arch;
  for (const float degrees : {-100, -60, -20, 20, 60, 100}) {
    arch.push_back(FromEuler({14, 0, 0}) * FromEuler({0, 0, degrees}) * Vec3(0, .188f, 0) + Vec3(0, .015f, 0));
  }
  const Profile width{{0, 0}, {.1f, .014f}, {.5f, .02f}, {.9f, .014f}, {1, 0}};
  AddToHead(garment, Sweep(arch, width, {.flatness = .5f, .facing = [](Vec3 p) { return p; }}).Paint(tint));
}

void AddHairFlower(Garment& garment, float around, float up, Tint petals, Tint heart) {
  Shape flower = Ball(.009f, 6).At({0, 0, .005f}).Paint(heart);
  for (float degrees = 0; degrees < 360; degrees += 72) {
    flower.Join(Ball({.0115f, .016f, .007f}, 7).At({0, .018f, 0}).Turn({0, 0, degrees}).Paint(petals));
  }
  // It turns by less than the full angles, so it faces more to the front than the scalp does
  // there: 51 and 30 degrees for 60 around and 40 up.
  AddToHead(garment, flower.With(kOrnament).Turn({-up * .75f, around * .85f, 0}).At(Scalp(around, up, .047f)));
}

void AddHoopEarrings(Garment& garment, Tint tint) {
  AddPairToHead(garment,
                Ring(.018f, .0036f, 16, 6).Turn({90, 35, 0}).At({.15f, -.074f, .002f}).Paint(tint).With(kOrnament));
}

void AddGlasses(Garment& garment, Tint frame) {
  constexpr float kWire = .004f;
  Shape half = Ring(.041f, kWire, 28, 6).Turn({90, 10, 0}).Scale({1.06f, .9f, 1}).At({.06f, -.017f, .153f});
  half.Join(Rod({{.103f, -.01f, .145f}, {.14f, -.004f, .08f}, {.15f, -.002f, 0}}, kWire, 6));
  // The bridge starts at x = 0, where it meets its mirror image.
  half.Join(Rod({{0, -.006f, .164f}, {.018f, -.011f, .16f}}, kWire, 6));
  AddPairToHead(garment, half.Paint(frame).With(kOrnament));
}

}  // namespace nayvo::bake
