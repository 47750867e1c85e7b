// The table of Trade, around the middle of its top. His end is towards -z.

#include "bake/home/trinkets.h"
#include "bake/kit/kit.h"

namespace nayvo::bake {
namespace {

constexpr float kHeight = .96f;
constexpr float kButtonRadius = .082f;
const Vec2 kMatSize(.9f, .93f);
constexpr Finish kFelt{.gloss = 0, .rim = 0, .glow = .15f, .occluded = false};

// The outline is drawn upright and then laid flat, so the second number of `size` runs along z.
Shape Slab(Vec2 size, float corner, float thickness) {
  return Extrude(RoundedOutline(size, corner), thickness, thickness * .4f).Turn({90, 0, 0});
}

/// Her half is pink and his is blue, with two arrows that chase each other between them.
Picture Mat() {
  constexpr Tint kHers = 0xffc4d6, kHis = 0xb5defa;
  Picture mat(512, 512, kHers);
  mat.Rectangle({0, 256}, {512, 256}, kHis);
  // Eight rows of eight, with odd rows shifted by half a cell: spot 9 lands at (112, 96). The
  // first 32 fill the upper half with hearts and the rest fill the lower half with stars.
  for (int i = 0; i < 64; ++i) {
    const Vec2 at(i % 8 * 64 + (i / 8 % 2 ? 48 : 16), i / 8 * 64 + 32);
    mat.Fill(i < 32 ? HeartOutline(18) : StarOutline(10), at, kWhite.Faded(.35f));
  }
  for (float x = 6; x < 512; x += 28) mat.Line({x, 256}, {x + 14, 256}, 6, kWhite);
  // Painted over the dashes, to clear a space for the arrows that follow.
  mat.Dot({256, 256}, 50, kWhite);
  // One arrow drawn twice, half a turn apart about the middle of the mat.
  for (const float degrees : {0.f, 180.f}) {
    const Tint tint = (degrees > 0 ? kHis : kHers).Darker(.3f);
    mat.Placed({.at = {256, 256}, .degrees = degrees},
               [&] { mat.Stroke("M 8 -29 Q -27 -30 -27 4", 10, tint).Fill("M -42 2 L -12 2 L -26 22 Z", tint); });
  }
  return mat;
}

Prop Table() {
  const Vec2 top(1.1f, 1.96f);
  // The origin is the middle of the mat, not of the table. The top runs from z = -.82 to 1.14,
  // which leaves room for the mugs at her end.
  const Vec3 middle(0, 0, .16f);
  Prop table;
  table += Slab(top, .12f, .05f)
               .At(middle - kUp * .028f)
               .Project(pattern::Dots(0xb9e9dc, 0xcdf1e7, .09f), Vec3(0), kForward * .12f, kRight * .12f)
               .With(kFelt);
  table += Slab(top - .08f, .1f, .1f).At(middle - kUp * .09f).Paint(kCream);
  // The legs end at y = -.05, inside the cream frame, so no gap shows under the top.
  for (const float z : {-.7f, 1.f})
    table.AddPair(Cone(.025f, .045f, kHeight - .05f).At({.44f, -kHeight, z}).Paint(kWood));
  table += Slab(kMatSize, .06f, .006f)
               .At(-kUp * .003f)
               .Project(Mat(), Vec3(0), kRight * kMatSize.x, kForward * kMatSize.y)
               .With(kFelt);

  const Outline rim = RoundedOutline(kMatSize, .06f);
  // The modulo joins the last point to the first. Repeated points are skipped, since a rod between
  // them would have no direction.
  for (size_t i = 0; i < rim.size(); ++i) {
    const Vec2 from = rim[i], to = rim[(i + 1) % rim.size()];
    if (from != to) table += Rod({{from.x, .006f, from.y}, {to.x, .006f, to.y}}, .013f, 6).Paint(kCream).With(kSatin);
  }
  // Two rows of three collars, just beyond the ends of the mat. Each is .017 wider than the cap of
  // PushButton, which leaves a rim around it.
  for (int i = 0; i < 6; ++i) {
    const Vec3 at((i % 3 - 1) * .285f, -.003f, i < 3 ? -.583f : .583f);
    table += Cylinder(kButtonRadius + .017f, .018f, .008f).At(at).Paint(kCream).With(kSatin);
  }
  table.Put(Mug(kMustard), {-.46f, 0, 1.05f}).Put(Mug(kCoral), {.46f, 0, 1.05f}, {0, 30, 0});
  return table;
}

/// A cap whose sign is drawn in strokes, in thousandths of a metre.
Prop PushButton(Tint tint, std::string_view sign) {
  constexpr float kTop = .028f;
  Prop button;
  // The cap reaches .022 below its origin, so its foot stays hidden in the table.
  button += Cylinder(kButtonRadius, .05f, .018f)
                .At(kUp * (kTop - .05f))
                .Gradient(tint.Darker(.4f), 0, tint, kTop)
                .With(kSatin);
  // Only the first two points of a stroke are used. A bent sign therefore needs a stroke for each
  // straight piece, as the tick does by starting again at its corner.
  for (const Contour& stroke : ParsePath(sign, 1)) {
    const auto place = [&](int end) { return Vec3(stroke.points[end].x * .001f, kTop, stroke.points[end].y * .001f); };
    button += Rod({place(0), place(1)}, .011f).With({.glow = .6f});
  }
  return button;
}

const Recipe kTable("barter table", [](Output& out) {
  SaveModel(out, "Props/Trade/Table", Table());
  SaveModel(out, "Props/Trade/Add", PushButton(0x4aa5f2, "M -35 0 L 35 0 M 0 -35 L 0 35"));
  SaveModel(out, "Props/Trade/Agree", PushButton(0x52c94a, "M -34 0 L -10 -24 M -10 -24 L 34 26"));
  SaveModel(out, "Props/Trade/Reject", PushButton(0xf95a62, "M -27 -27 L 27 27 M -27 27 L 27 -27"));
});

}  // namespace
}  // namespace nayvo::bake
