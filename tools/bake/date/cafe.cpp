// The café of the dates. The couple sit on either side of the origin, with their table in front of them at -z.

#include "bake/home/paintings.h"
#include "bake/home/seats.h"
#include "bake/home/trinkets.h"
#include "bake/kit/kit.h"

namespace nayvo::bake {
namespace {

// The back wall's z. The room lies towards smaller z, so whatever hangs on the wall is placed at
// this less a small distance.
constexpr float kWall = 1.7f;
constexpr float kTableTop = .7f;
constexpr Tint kWalnut = 0xc98456;
constexpr Tint kBulb = 0xfff2b8;

Shape Halo(Vec3 at, float size) {
  // Built on the first call and then shared, since every halo has the same picture and differs
  // only in place and size.
  static const Picture glow = Picture(64, 64).Glow({32, 32}, {32, 32}, Tint(0xffe9a8, .75f));
  Finish finish = kDecal;
  finish.glow = 1;
  return Panel(Vec2(size)).Wrap(glow).At(at).With(finish);
}

void AddShell(Prop& cafe) {
  Picture bricks(128, 128, 0xfff4e2);
  for (int row = 0; row < 4; ++row) {
    // Starts one brick early because odd rows are shifted by half a brick. There the brick for 1
    // runs from 98 to 158, past the edge at 128, and the one for -1 from -30 to 30 fills in the
    // rest when the picture repeats. Taking i & 1 gives both the same shade, so the two halves
    // match.
    for (int i = -1; i < 2; ++i) {
      bricks.Rectangle({i * 64 + row % 2 * 32 + 2.f, row * 32 + 2.f}, {60, 28},
                       Tint(0xf7cfa0).Lighter(.35f * Scatter(row * 2 + (i & 1))), 5);
    }
  }
  cafe += Panel({6, 3.6f}, .3f).Wrap(bricks, {10, 8}).At({0, 1.8f, kWall}).With(kWallPaint);
  // Stands 3 cm in front of the bricks so that the two surfaces don't coincide. The rail below
  // spans .84 to .9 and hides the top edge at .85.
  cafe += Panel({6, .85f}, .3f)
              .Wrap(pattern::Bars(0x5fbfae, 0x4aa898, .12f), {30, 1})
              .At({0, .425f, kWall - .03f})
              .With(kWallPaint);
  cafe += Box({6, .06f, .1f}).At({0, .87f, kWall - .04f}).Paint(kCream);
  // The repeats follow the size, 6 / 9 = 5 / 7.5, which keeps the checks square. The centre is
  // half the depth, 2.5, from the wall, so the floor ends exactly at it.
  cafe +=
      Panel({6, 5}, .25f).Wrap(pattern::Checks(kCream, 0xf0b9a0), {9, 7.5f}).Turn({90, 0, 0}).At({0, 0, kWall - 2.5f});
}

void AddWindow(Prop& cafe) {
  const Vec3 at(0, 1.62f, kWall - .05f);
  // At a scale of .01 the arch is 1.16 wide and goes from -.62 up to .66, since the curve peaks at
  // 12 + .75 * 72 = 66. That makes it 1.28 high with its middle at .02, which is why the view and
  // the upright bar are raised by .02. The view's 1.32 covers it with a little to spare.
  const Outline arch = PathOutline("M -58 -62 L -58 12 C -58 84 58 84 58 12 L 58 -62 Z", .01f, 14);
  cafe += Extrude(arch, .08f, .02f).Scale({1.12f, 1.1f, 1}).At(at).Paint(kCream);
  cafe += Extrude(arch, .1f).Project(SunsetView(), {0, .02f, 0}, kRight * 1.32f, kUp * 1.32f).At(at).With(kGlowing);
  cafe += Box({.035f, 1.28f, .04f}).At(at + Vec3(0, .02f, -.06f)).Paint(kCream);
  cafe += Box({1.16f, .035f, .04f}).At(at + Vec3(0, .14f, -.06f)).Paint(kCream);
}

void AddShelves(Prop& cafe) {
  // With a thickness of .04 the tops are at 1.27 and 1.74, the heights at which the mugs, teapot
  // and plant are put. Half the depth, .11, sets the backs against the wall.
  for (const float y : {1.25f, 1.72f}) cafe += Box({.85f, .04f, .22f}).At({-1.2f, y, kWall - .11f}).Paint(kWalnut);
  int place = 0;
  for (const Tint glaze : {kTeal, kCream, kMustard, kLilac})
    cafe.Put(Mug(glaze), {-1.52f + .21f * place++, 1.27f, kWall - .12f}, Vec3(0), 1.3f);
  cafe.Put(Teapot(kCoral), {-.98f, 1.74f, kWall - .12f}, Vec3(0), 1.2f)
      .Put(SmallPlant(kCream), {-1.38f, 1.74f, kWall - .12f});

  Picture menu(192, 256, 0x4a6e72);
  menu.Fill("M 56 62 L 124 62 Q 124 116 90 116 Q 56 116 56 62 Z", kCream)
      .Stroke("M 124 72 Q 152 84 118 100", 7, kCream);
  menu.Fill(HeartOutline(30), {90, 36}, kRose);
  for (int line = 0; line < 3; ++line)
    menu.Line({34, 152 + line * 32.f}, {116 - line % 2 * 24.f, 152 + line * 32.f}, 8, kCream)
        .Dot({150, 152 + line * 32.f}, 7, kGold);
  cafe += Box({.62f, .8f, .04f}).At({1.12f, 1.6f, kWall - .02f}).Paint(kWalnut);
  // The board's front is at kWall - .04, and the menu is 5 mm before it. Both picture and panel
  // are 3 to 4, so the drawing isn't stretched.
  cafe += Panel({.54f, .72f}).Wrap(menu).At({1.12f, 1.6f, kWall - .045f}).With(kWallPaint);
}

void AddFairyLights(Prop& cafe) {
  // The cosine, a quarter turn on, is a sine, and its absolute value makes a row of swags. The
  // wire is at 2.62 where x is a multiple of about 1.5 and sags to 2.42 halfway between.
  const auto wire = [](float x) { return Vec3(x, 2.62f - .2f * std::abs(std::cos(x * 2.1f + kPi / 2)), kWall - .45f); };
  std::vector<Vec3> path;
  for (int i = -20; i <= 20; ++i) {
    path.push_back(wire(i * .11f));
    // Odd points only shape the wire. The 21 even ones also carry a bulb and its halo, 22 cm apart
    // in x.
    if (i % 2) continue;
    cafe += Ball(.035f, 8).At(path.back() - kUp * .04f).Paint(kBulb).With(kGlowing);
    cafe += Halo(path.back() - Vec3(0, .04f, .05f), .26f);
  }
  cafe += Rod(path, .006f, 4).Paint(kWalnut);
}

Prop Cafe() {
  Prop cafe;
  AddShell(cafe);
  AddWindow(cafe);
  AddShelves(cafe);
  AddFairyLights(cafe);
  cafe.Put(LeafyPlant(kCream), {-1.1f, 0, 1.1f});
  cafe += Box({1.1f, .8f, .5f}, .03f).At({1.35f, .4f, 1.3f}).Paint(kWalnut);
  // The slab is .05 thick about .82, so its top is at .845, where the cake and the fruit stand.
  cafe += Box({1.2f, .05f, .58f}).At({1.35f, .82f, 1.3f}).Paint(kCream);
  cafe.Put(TieredCake(), {1.02f, .845f, 1.25f}).Put(FruitBowl(), {1.5f, .845f, 1.25f});
  // Done last, when everything that can cast or take shade is in place.
  BakeOcclusion(cafe, {.reach = .36f});
  return cafe;
}

Prop Cocoa(Tint glaze) {
  Picture foam(64, 64, 0xb9713f);
  foam.Fill(HeartOutline(36), {32, 32}, kCream);
  Prop cup;
  cup += Lathe({{.04f, 0}, {.075f, .012f}, {.07f, .014f}, {0, .008f}}, 24, 0).Paint(kChina).With(kGlossy);
  cup += Lathe({{.022f, .008f}, {.046f, .025f}, {.052f, .072f}, {.047f, .072f}, {.044f, .055f}}, 22)
             .Paint(glaze)
             .With(kGlossy);
  // The picture is laid across .094, twice the radius, so it just fills the disc. The disc is
  // slightly wider than the cup is inside at this height, which leaves no gap round the edge.
  cup += Cylinder(.047f, .004f).At({0, .062f, 0}).Project(foam, Vec3(0), kRight * .094f, kForward * .094f).With(kSatin);
  cup += Ring(.018f, .006f, 14).Along(kForward).At({.058f, .045f, 0}).Paint(glaze).With(kGlossy);
  return cup;
}

Prop TableForTwo() {
  const Vec3 centre(0, 0, -.62f);
  const auto pleated = [](Vec3 p) {
    // Sixteen pleats of 3 percent either way. The ramp is 0 at .67 and full from .25 down, so the
    // table top stays round and the hem ripples most. The angle is taken about the origin, so the
    // warp has to come before the cloth is moved to its centre.
    const float swell = 1 + .03f * std::sin(std::atan2(p.x, p.z) * 16) * Ramp(kTableTop - .03f, .25f, p.y);
    return Vec3(p.x * swell, p.y, p.z * swell);
  };
  Prop set;
  set += Lathe({{.48f, .1f},
                {.465f, .4f},
                {.46f, kTableTop - .02f},
                {.44f, kTableTop},
                {.3f, kTableTop},
                {.15f, kTableTop},
                {0, kTableTop}},
               96, 0)
             .Warp(pleated)
             .At(centre)
             .Paint(0x8f9df0)
             .With({.glow = .2f});
  set += Extrude(FlowerOutline(.27f, 18), .004f, .001f)
             .Turn({90, 0, 0})
             .At(centre + kUp * (kTableTop + .002f))
             .Paint(kCream)
             .With({.glow = .4f, .occluded = false});
  set.Put(Cocoa(kTeal), {-.25f, kTableTop + .003f, -.58f}, {0, 200, 0})
      .Put(Cocoa(kLilac), {.25f, kTableTop + .003f, -.58f}, {0, -20, 0});
  set.Put(Tulips(kCream), {0, kTableTop, -.5f}, Vec3(0), .55f).Put(Candle(.07f), {.07f, kTableTop, -.8f});
  set += Cylinder(.085f, .008f, .004f).At({-.1f, kTableTop + .004f, -.8f}).Paint(kChina).With(kGlossy);
  int place = 0;
  for (const Tint shell : {kRose, kMint, kGold}) {
    // Three macaroons at 0, 120 and 240 degrees, 3.8 cm from the middle of their plate. The shells
    // are centred at .009 and .029, and the filling, .01 thick from .014, lies midway.
    const Vec3 at = Vec3(-.1f, kTableTop + .012f, -.8f) + AngleAxis(120.f * place++, kUp) * kForward * .038f;
    for (const float y : {.009f, .029f})
      set += Ball({.029f, .011f, .029f}, 12).At(at + kUp * y).Paint(shell).With(kSatin);
    set += Cylinder(.025f, .01f, .003f, 12).At(at + kUp * .014f).Paint(kCream);
  }
  for (const float side : {-1.f, 1.f}) set.Put(SpindleChair(kWalnut, kTeal), {side * .3f, 0, .02f}, {0, side * 20, 0});
  BakeOcclusion(set, {.reach = .12f, .floor = 0});
  return set;
}

const Recipe kCafe("cafe", [](Output& out) {
  SaveModel(out, "Rooms/Cafe", Cafe());
  SaveModel(out, "Props/CafeTable", TableForTwo());
});

}  // namespace
}  // namespace nayvo::bake
