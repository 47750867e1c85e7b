/*
 * Draws the pictures that fill windows, frames and mirrors: four landscapes, two portraits, a
 * heart and a looking glass. Coordinates are pixels from the top left corner with y running down,
 * and each stroke covers what lies under it, so scenes are built from the back to the front. The
 * landscapes and the glass start from Sky, and small helpers draw the sun, clouds and faces.
 * Irregular spacing comes from remainders or from Scatter on the loop index.
 */
#include "bake/home/paintings.h"

namespace nayvo::bake {
namespace {

Picture Sky(Tint top, Tint bottom) { return Picture(256, 256).Wash({top, {0, 0}, bottom, {0, 220}}); }

void Sun(Picture& sky, Vec2 at, Tint tint) { sky.Glow(at, {80, 80}, {0xfffbd0, .8f}).Dot(at, 21, tint); }

void Cloud(Picture& sky, Vec2 at, float size, Tint tint = kWhite) {
  sky.Placed({at, Vec2(size)}, [&] {
    // The three dots and the rectangle all end at y = 18, which gives the cloud a flat base. At
    // size 1 it spans x from -36 to 38.
    sky.Dot({-22, 4}, 14, tint).Dot({0, -6}, 21, tint).Dot({23, 3}, 15, tint).Rectangle({-22, 4}, {45, 14}, tint);
  });
}

void Face(Picture& picture, Vec2 at, Tint skin) {
  picture.Placed({at}, [&] {
    picture.Dot({0, 0}, 40, skin)
        .Stroke("M -22 2 Q -15 -8 -8 2 M 8 2 Q 15 -8 22 2", 4, kInk)
        .Stroke("M -11 17 Q 0 28 11 17", 4, 0xe85a68);
    for (float x : {-25.f, 25.f}) picture.Glow({x, 14}, {14, 10}, {0xff6f7d, .7f});
  });
}

}  // namespace

Picture TownView() {
  Picture view = Sky(0x62bdf7, 0xdcf5ff);
  Sun(view, {190, 60}, 0xfff4b0);
  Cloud(view, {75, 80}, 1);
  Cloud(view, {190, 140}, .75f);
  for (int i = 0; i < 6; ++i) {
    // The remainder binds before the subtraction, so the tops stand at 195, 158, 166, 174, 182 and
    // 190: uneven, yet the same on each run. With a height of 110, even the highest house runs
    // past the bottom edge at 256.
    const Vec2 corner(i * 44, 195 - i * 37 % 45);
    view.Rectangle(corner, {40, 110}, i % 2 ? 0xb9d3f2 : 0xd5d0f2, 4);
    // The remainder picks the column and the quotient the row, which makes two by two panes.
    for (int pane = 0; pane < 4; ++pane)
      view.Rectangle(corner + Vec2(9 + pane % 2 * 14, 10 + pane / 2 * 16), {7, 9}, kWhite.Faded(.8f));
  }
  for (int i = 0; i < 7; ++i) view.Dot({i * 44, 254 - i * 13 % 22}, 31, i % 2 ? 0x7fd08a : 0x9ddf92);
  return view;
}

Picture MeadowView() {
  Picture view = Sky(0x7fcdf9, 0xeafaff);
  constexpr unsigned kRainbow[] = {0xff9fa8, 0xffd98a, 0xa8eab0, 0xb3b8fa};
  // Shrinking the same arch about the point between its feet nests the bands. A foot moves in by
  // 110 * .075 = 8.25 pixels each time, less than the 10 of the stroke, so no sky shows between
  // them.
  for (int i = 0; i < 4; ++i)
    view.Placed({{150, 200}, Vec2(1 - .075f * i)},
                [&] { view.Stroke("M -110 0 C -110 -150 110 -150 110 0", 10, kRainbow[i]); });
  Cloud(view, {60, 75}, .8f);
  Cloud(view, {215, 130}, .7f);
  // The hills come after the rainbow to cover its left foot at (40, 200); the right one, at x =
  // 260, is already outside the picture.
  view.Oval({50, 250}, {140, 80}, 0xa5e396).Oval({220, 270}, {150, 80}, 0x7fd08a);
  for (int i = 0; i < 16; ++i) view.Dot({16 * i + 6, 215 + 34 * Scatter(i)}, 3.5f, i % 2 ? kWhite : Tint(0xffe07a));
  return view;
}

Picture SeaView() {
  Picture view = Sky(0x58b8f5, 0xf2fbff);
  Sun(view, {85, 75}, 0xfff4b0);
  Cloud(view, {185, 105}, .8f);
  view.Rectangle({0, 172}, {256, 84}, {0x4fc3e8, {0, 172}, 0x9ff0e2, {0, 240}}).Oval({90, 275}, {190, 42}, 0xffe9b8);
  for (int i = 0; i < 8; ++i)
    view.Line({32 * i, 184 + i * 17 % 40}, {32 * i + 18, 184 + i * 17 % 40}, 2.5f, kWhite.Faded(.7f));
  // The sails stop at y = 181 and the hull begins at 184, which leaves a thin gap of sea between
  // them.
  return view.Fill("M 150 184 L 194 184 186 195 158 195 Z", kCoral)
      .Fill("M 172 136 L 172 181 148 181 Z", kWhite)
      .Fill("M 176 146 L 193 181 176 181 Z", 0xffe07a);
}

Picture SunsetView() {
  Picture view = Sky(0xa79bf5, 0xffd9a8);
  view.Glow({128, 130}, {220, 80}, {0xffa9c9, .8f});
  Sun(view, {110, 190}, 0xfff6c8);
  Cloud(view, {60, 120}, .8f, 0xffeaf2);
  // The height uses another index than the size, so that larger stars do not all sit at one level.
  for (int i = 0; i < 14; ++i)
    view.Fill(StarOutline(2 + 3 * Scatter(i), 4, .4f), {18 * i + 8, 12 + 70 * Scatter(i + 20)}, kWhite);
  // The cone is drawn before the balloon, whose round lower edge then hides the cone's straight
  // top.
  view.Fill("M 158 112 L 178 146 198 112 Z", kCoral)
      .Dot({178, 102}, 23, kCoral)
      .Oval({178, 107}, {9, 28}, kCream)
      .Rectangle({172, 148}, {12, 10}, kWood, 2);
  view.Oval({30, 262}, {120, 62}, 0xc7a2ea).Oval({220, 268}, {130, 66}, 0xae8ee0);
  for (int i = 0; i < 9; ++i) view.Dot({32 * i, 258 - i * 13 % 20}, 22, i % 2 ? 0xffb9d5 : 0xffd3e4);
  return view;
}

Picture CouplePortrait() {
  Picture portrait(256, 256, 0xffeccc);
  // Hair and shoulders lie behind the faces, so they come first. The faces are 40 in radius with
  // centres 80 apart in x, which brings the cheeks together at x = 128.
  portrait.Oval({88, 150}, {52, 72}, 0x94482a)
      .Oval({86, 250}, {58, 68}, kCoral)
      .Oval({172, 246}, {62, 76}, kTeal)
      .Dot({170, 114}, 46, 0x4d3438);
  Face(portrait, {88, 138}, 0xffd0b0);
  Face(portrait, {168, 128}, 0xf2b98e);
  // The fringes go over the foreheads, so they must follow both faces.
  portrait.Fill("M 44 132 Q 50 84 96 90 Q 128 98 128 124 Q 104 118 94 104 Q 76 126 44 132 Z", 0x94482a);
  portrait.Fill("M 128 114 Q 140 72 186 80 Q 210 92 208 118 Q 186 112 176 100 Q 156 114 128 114 Z", 0x4d3438);
  return portrait.Fill(HeartOutline(36), {122, 52}, 0xff6f8d);
}

Picture CatPortrait() {
  constexpr Tint kFur = 0xffb866;
  Picture portrait(256, 256, kMint);
  portrait.Fill("M 56 120 L 62 48 120 86 Z M 200 120 L 194 48 136 86 Z", kFur)
      .Oval({128, 260}, {66, 80}, kFur)
      .Oval({128, 140}, {80, 66}, kFur);
  portrait.Dot({98, 134}, 9, kInk).Dot({158, 134}, 9, kInk).Oval({128, 154}, {9, 6}, 0xe85a68);
  return portrait.Stroke(
      "M 110 166 Q 120 176 128 162 Q 136 176 146 166 M 78 156 L 38 150 M 78 168 L 40 176 M 178 156 L 218 150 M 178 168 "
      "L 216 176",
      4, kInk);
}

Picture HeartPrint() { return Picture(256, 256, 0xfffaf2).Fill(HeartOutline(160), {128, 128}, 0xff6f8d); }

Picture LookingGlass() {
  // The streaks start and end 20 pixels outside the picture, which keeps the ends of the wide
  // lines out of sight.
  return Sky(0xbfe6fb, 0xeaf3ff)
      .Line({-20, 150}, {276, 50}, 26, kWhite.Faded(.65f))
      .Line({-20, 182}, {276, 82}, 8, kWhite.Faded(.65f));
}

}  // namespace nayvo::bake
