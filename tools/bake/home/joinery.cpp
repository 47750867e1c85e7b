/*
 * Provides the shapes, outlines and small props from which larger pieces are assembled. Solids
 * come from turned profiles, extruded outlines or bent sheets, and are moved so that callers can
 * give a finished height, such as that of a table top, directly. Sagging is the one curve behind
 * String and FairyLights, so anything hung from a string should take its place from it with the
 * same ends and sag.
 */
#include "bake/home/joinery.h"

#include <cmath>

namespace nayvo::bake {

// Six unit panels, each pushed half a unit out and then turned to its side, form a unit cube.
// Scaling comes last, so a single stretch gives all three dimensions.
Shape Block(Vec3 size) {
  Shape block;
  for (Vec3 turn : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0)}) {
    block.Join(Panel({1, 1}).At({0, 0, -.5f}).Turn(turn));
  }
  return block.Scale(size);
}

Shape Legs(Vec2 span, float height, float radius, float splay) {
  Shape legs;
  for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec2 top = corner * span / 2.f;
    const Vec2 foot = top + corner * splay;
    legs.Join(Sweep({{foot.x, 0, foot.y}, {top.x, height, top.y}}, Profile{{0, radius * .6f}, {1, radius}},
                    {.sides = 7, .steps = 2}));
  }
  return legs;
}

// The profile runs from the centre of the underside round the bevelled edge to the centre of the
// top. It only stays in order if the radius is more than three bevels, or about 1.05 times the
// thickness.
Shape Disc(float radius, float height, float thickness) {
  const float bevel = thickness * .35f;
  const float bottom = height - thickness;
  return Lathe({{0, bottom},
                {radius - bevel, bottom},
                {radius, bottom + bevel},
                {radius, height - bevel},
                {radius - bevel, height},
                {radius - 3 * bevel, height},
                {0, height}},
               radius > .25f ? 28 : 16, 0);
}

Shape Slab(const Outline& outline, float height, float thickness) {
  // The extrusion is centred on its own depth, so after being laid flat it is lowered by half its
  // thickness to bring the top to `height`.
  return Extrude(outline, thickness, thickness * .35f).Turn({90, 0, 0}).At({0, height - thickness / 2, 0});
}

// The points go anticlockwise from the bottom left, and the sides arise from joining the base to
// the ends of the arc. The height must be at least half the width. For .94 by 2.25 the radius is
// .47 and the arc's centre lies at y = .655.
Outline ArchOutline(Vec2 size) {
  constexpr int kSteps = 14;
  const float radius = size.x / 2;
  Outline arch = {{-radius, -size.y / 2}, {radius, -size.y / 2}};
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = kPi * i / kSteps;
    arch.push_back({radius * std::cos(angle), size.y / 2 - radius + radius * std::sin(angle)});
  }
  return arch;
}

Shape Pane(const Outline& outline, Vec2 size, const Picture& picture, float glow) {
  return Extrude(outline, .006f, .001f)
      .Trim([](Vec3 centre) { return centre.z > -.002f; })
      .Project(picture, Vec3(0), kRight * size.x * 1.02f, kUp * size.y * 1.02f)
      .With({.gloss = 0, .rim = 0, .glow = glow, .castsShadow = false, .occluded = false});
}

Shape Pillow(float width) {
  const Shape front = Sheet(8, 8, [](float u, float v) {
    // Cosine spacing sets the points closer together near the edges, where the surface curves
    // most.
    const Vec2 p(-std::cos(u * kPi), std::cos(v * kPi));
    const Vec2 slack = glm::max(1.f - p * p, 0.f);
    // Depth falls to zero along all four edges, so the turned copy meets this half exactly. The
    // middle of each side is drawn in by a tenth, which leaves the corners sticking out.
    return Vec3(p.x * (1 - .1f * slack.y), p.y * (1 - .1f * slack.x), -.4f * std::sqrt(slack.x * slack.y));
  });
  return front.Copy().Join(front.Copy().Turn({0, 180, 0})).Scale(width / 2).Each([=](Point& point) {
    point.uv = Vec2(point.position.x, -point.position.y) / width + .5f;
  });
}

Prop Pouf(float radius, float height, Tint cloth) {
  Prop pouf;
  pouf += Lathe({{0, 0},
                 {radius, 0},
                 {radius * 1.08f, height * .5f},
                 {radius, height * 1.05f},
                 {radius * .3f, height * 1.03f},
                 {0, height * .9f}},
                16)
              .Paint(cloth);
  pouf += Ball({.03f, .015f, .03f}, 6).At({0, height * .94f, 0}).Paint(kCream);
  return pouf;
}

Shape TableCloth(float radius, float height, float hem) {
  return Lathe({{radius + .03f, hem},
                {radius + .015f, (hem + height) / 2},
                {radius, height - .02f},
                {radius - .02f, height},
                {radius - .08f, height},
                {0, height}},
               48, 0)
      .Warp([=](Vec3 p) {
        // Folds grow from nothing at the table's edge to 5% of the radius .3 lower down, so the
        // top stays round. The 48 sides give four points to each of the 12 folds. The tiny
        // addition keeps atan2 away from (0, 0) at the centre.
        const float fold =
            1 + .05f * Ramp(height - .02f, height - .3f, p.y) * std::sin(12 * std::atan2(p.z, p.x + 1e-4f));
        return Vec3(p.x * fold, p.y, p.z * fold);
      });
}

Prop Curtain(float width, float drop, Tint cloth, Tint tie) {
  constexpr float kTieAt = .68f;
  Prop curtain;
  curtain +=
      Sheet(20, 8, [=](float u, float v) {
        // The cloth has its full width down to v = .1, narrows to .36 of it at the tie and widens
        // again to .56 at the bottom. A width of .42 gives about .15 at the tie.
        const float spread = width * (.36f + .64f * Ramp(kTieAt, .1f, v) + .2f * Ramp(kTieAt, 1, v));
        return Vec3((u - 1) * spread, -v * drop, .055f * spread / width * .5f * std::sin(u * kTurn * 4));
      }).Each([=](Point& point) {
          // The wave is the same as that of the folds, so those nearer the room come out lighter.
          point.colour = cloth.Lighter(.2f - .2f * std::sin(point.uv.x * kTurn * 4)).Rgb();
        }).With({.glow = .4f, .castsShadow = false, .occluded = false, .twoSided = true});
  curtain += Ring(width * .2f, .018f, 12, 5).Scale({1, 1.5f, .6f}).At({-width * .18f, -drop * kTieAt, 0}).Paint(tie);
  return curtain;
}

// The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so `sag` is the drop at the lowest
// point.
Vec3 Sagging(Vec3 from, Vec3 to, float sag, float t) { return Lerp(from, to, t) - kUp * sag * 4.f * t * (1 - t); }

Shape String(Vec3 from, Vec3 to, float sag) {
  std::vector<Vec3> path;
  // A step of .125 is exact in binary, so t reaches 1 and the string gets its end point. A step of
  // .1 could miss it through rounding.
  for (float t = 0; t <= 1; t += .125f) path.push_back(Sagging(from, to, sag, t));
  return Sweep(path, Profile(.006f), {.sides = 4, .steps = 10}).Paint(kCream).With(kWallPaint);
}

Prop FairyLights(Vec3 from, Vec3 to, float sag, int bulbs) {
  Prop lights;
  lights += String(from, to, sag);
  for (int i = 0; i < bulbs; ++i) {
    // The half step keeps the bulbs off the ends of the string: with 9 bulbs the first is at t =
    // .056.
    const Vec3 at = Sagging(from, to, sag, (i + .5f) / bulbs) - kUp * .025f;
    lights += Ball({.024f, .03f, .024f}, 5).At(at).Paint(i % 2 ? 0xfff3a8 : 0xffdf80).With(kGlowing);
  }
  return lights;
}

Tint Candy(int index) {
  constexpr unsigned kColours[] = {0xff7f7a, 0xffc94d, 0x6cc7e8, 0xb595ec, 0x5fc9a5, 0xffa9c9};
  // Indices wrap round after six colours, so index 7 gives the same as index 1.
  return kColours[index % std::size(kColours)];
}

}  // namespace nayvo::bake
