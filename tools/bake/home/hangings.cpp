/*
 * Builds wall decorations: framed prints, a shelf, a window, a clock and bunting. Parts are
 * layered from the wall at z = 0 towards -z. Print is the base for both PictureCluster and
 * PlainWindow, which set more prints or parts around it, while the strings and curtains come from
 * the joinery helpers.
 */
#include "bake/home/hangings.h"

#include "bake/home/paintings.h"
#include "bake/home/trinkets.h"

namespace nayvo::bake {
namespace {

/// Stands in for a cast shadow, which walls do not get at every quality.
Shape WallShade(Vec2 size) {
  // The panel lies .003 off the wall and is moved left and down. Behind a print it shows .025 on
  // the left and .035 below, and stays hidden on the other two sides.
  return Panel(size)
      .At({-.015f, -.025f, -.003f})
      .Paint(0x8a4560)
      .With({.glow = 1, .opacity = .16f, .seeThrough = true, .castsShadow = false, .occluded = false});
}

}  // namespace

Prop Print(Vec2 size, Tint frame, const Picture& picture) {
  Prop print;
  print += Block({size + .08f, .04f}).At({0, 0, -.02f}).Paint(frame).With(kWallPaint);
  // The picture lies .004 in front of the frame's face at -.04, so the frame does not cover it.
  print += Panel(size).Wrap(picture).At({0, 0, -.044f}).With({.gloss = 0, .rim = 0, .glow = .7f, .castsShadow = false});
  print += WallShade(size + .1f);
  return print;
}

Prop WallShelf(int seed) {
  Prop shelf;
  // The board's top is at y = 0, so things put at that height stand on it.
  shelf += Block({.9f, .04f, .2f}).At({0, -.02f, -.1f}).Paint(kWood);
  shelf.AddPair(Block({.03f, .12f, .13f}).At({.32f, -.1f, -.065f}).Paint(kCream));
  shelf.Put(BookRow(5, seed), {-.38f, 0, -.1f}).Put(GiftBox(.11f, Candy(seed)), {.05f, 0, -.1f});
  shelf.Put(SmallPlant(Candy(seed + 1)), {.3f, 0, -.1f});
  shelf.EachShape([](Shape& shape) { shape.finish.glow = .4f; });
  return shelf;
}

Prop PictureCluster() {
  Prop wall;
  wall.Put(Print({.62f, .46f}, kWhite, SeaView()), {0, .02f, 0});
  wall.Put(Print({.28f, .28f}, kCoral, CatPortrait()), {.62f, -.14f, 0});
  wall.Put(Print({.2f, .2f}, kMustard, HeartPrint()), {.58f, .27f, 0});
  wall.Put(Print({.3f, .38f}, kWood, SunsetView()), {-.63f, -.04f, 0});
  // Near x = .58 the lowest bulb height is about .44, just above the heart print's frame, which
  // ends at .41. More sag would make them touch.
  wall.Put(FairyLights({-.95f, .58f, -.03f}, {.95f, .58f, -.03f}, .14f, 9));
  return wall;
}

Prop PlainWindow(const Picture& view, Tint curtains) {
  const Vec2 size(1.3f, 1.2f);
  Prop window = Print(size, kWhite, view);
  window += Block({.035f, size.y, .03f}).At({0, 0, -.055f}).Paint(kWhite);
  window += Block({size.x, .035f, .03f}).At({0, .15f, -.055f}).Paint(kWhite);
  window += Block({size.x + .26f, .06f, .17f}).At({0, -.66f, -.085f}).Paint(kWhite);
  window += Rod({{-.98f, .78f, -.16f}, {.98f, .78f, -.16f}}, .02f, 6).Paint(kWood);
  // Curtain makes only one side, reaching towards -x from its hanging point. Each of its shapes is
  // therefore added as a pair, starting at .92.
  for (const Shape& part : Curtain(.42f, 1.6f, curtains, kWhite).shapes)
    window.AddPair(part.Copy().At({.92f, .78f, -.16f}));
  // The sill's top is at -.63, where the pot stands.
  window.Put(Tulips(kDenim), {-.3f, -.63f, -.11f});
  return window;
}

Prop WallClock() {
  Picture dial(128, 128, kWhite);
  for (int hour = 0; hour < 12; ++hour)
    dial.Placed({Vec2(64), Vec2(1), 30.f * hour}, [&] { dial.Dot({0, -46}, hour % 3 ? 2 : 4, 0x5a3a55); });
  // A single stroke makes both hands, bending at the dial's centre (64, 64).
  dial.Stroke("M 40 50 L 64 64 92 36", 6, 0x5a3a55);
  Prop clock;
  clock += Ring(.16f, .027f, 20, 6).Turn({90, 0, 0}).At({0, 0, -.03f}).Paint(kCoral).With(kWallPaint);
  clock += Pane(OvalOutline(Vec2(.16f), 20), Vec2(.32f), dial, .8f).At({0, 0, -.025f});
  return clock;
}

Prop Bunting(float length) {
  constexpr int kFlags = 10;
  const Vec3 from(-length / 2, 0, -.05f), to(length / 2, 0, -.05f);
  Prop bunting;
  bunting += String(from, to, .16f);
  for (int i = 0; i < kFlags; ++i) {
    // Each flag takes the middle .8 of its tenth of the string. The sag must be the same as in
    // String above, or the flags come loose from it.
    const Vec3 left = Sagging(from, to, .16f, (i + .1f) / kFlags);
    const Vec3 right = Sagging(from, to, .16f, (i + .9f) / kFlags);
    const Vec3 tip = (left + right) / 2.f - kUp * .19f;
    // At v = 1 both lower corners fall on `tip`, which turns the sheet into a triangle.
    bunting += Sheet(1, 1, [&](float u, float v) { return Lerp(Lerp(left, right, u), tip, v); })
                   .Paint(Candy(i))
                   .With(kWallPaint);
  }
  bunting.EachShape([](Shape& shape) { shape.finish.occluded = false; });
  return bunting;
}

}  // namespace nayvo::bake
