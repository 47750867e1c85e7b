/*
 * Paints the weave of two rugs, one rectangular with a border and one round, and lays each on a
 * single flat face. The weaves are drawn in pixels and the outlines in metres; Mat joins the two
 * by projecting the picture onto the Cutout of the outline. Later strokes cover earlier ones, so
 * the drawing order matters.
 */
#include "bake/home/mats.h"

namespace nayvo::bake {
namespace {

constexpr float kPixelsPerMetre = 160;

Prop Mat(const Outline& outline, Vec2 size, const Picture& weave) {
  Prop mat;
  mat += Cutout(outline)
             .Project(weave, Vec3(0), kRight * size.x * 1.02f, kForward * size.y * 1.02f)
             .At({0, .011f, 0})
             .With({.gloss = 0, .rim = 0, .glow = .15f, .castsShadow = false, .occluded = false});
  return mat;
}

}  // namespace

Shape Cutout(const Outline& outline) {
  Shape face;
  face.points.emplace_back();
  const unsigned count = outline.size();
  for (unsigned i = 0; i < count; ++i) {
    const Vec2 here = outline[i], next = outline[(i + 1) % count];
    face.points.push_back({.position = {here.x, 0, here.y}});
    unsigned first = 1 + i, second = 1 + (i + 1) % count;
    // Gives the triangles one winding whichever way round the outline runs. For (1, 0) followed by
    // (0, 1) the products are 1 and 0, so the two corners swap.
    if (here.x * next.y > here.y * next.x) std::swap(first, second);
    face.indices.insert(face.indices.end(), {0, first, second});
  }
  return face;
}

Prop BorderedRug(Vec2 size, Tint field, Tint border) {
  constexpr float kStep = 32;
  // Whole steps keep the motifs even on both sides: 1.25 m is 200 pixels or 6.25 steps, which
  // becomes 192, with columns at 48, 80, 112 and 144.
  const Vec2 pixels = glm::round(size * kPixelsPerMetre / kStep) * kStep;
  Picture weave(static_cast<int>(pixels.x), static_cast<int>(pixels.y), border.Lighter(.2f));
  weave.Rectangle(Vec2(12), pixels - 24.f, kCream, 14).Rectangle(Vec2(30), pixels - 60.f, field, 8);
  for (float x = kStep; x < pixels.x; x += kStep / 2) {
    for (float y : {21.f, pixels.y - 21}) weave.Dot({x, y}, 3.5f, border.Lighter(.2f));
  }
  for (float y = kStep * 1.5f; y < pixels.y - kStep; y += kStep) {
    for (float x = kStep * 1.5f; x < pixels.x - kStep; x += kStep) {
      if (std::lround((x + y) / kStep) % 2) {
        weave.Fill(FlowerOutline(11, 5), {x, y}, kCream).Dot({x, y}, 3, kGold);
      } else {
        weave.Fill(StarOutline(6, 4), {x, y}, border.Lighter(.3f));
      }
    }
  }
  return Mat(RoundedOutline(size, .14f), size, weave);
}

Prop BraidedRug(float radius, Tint braid) {
  const Vec2 middle(128);
  const Tint rounds[] = {braid.Lighter(.2f), kCream, braid.Lighter(.55f), kRose.Lighter(.3f), kCream};
  Picture weave(256, 256, rounds[0]);
  for (int round = 1; round < 8; ++round) {
    const float reach = 128 - 15.f * round;
    const int plaits = 44 - 5 * round;
    // Rounds go from the outside in, as each disc covers the middle of the one before. The first
    // has a reach of 113 and 39 plaits, the last 23 and 9.
    weave.Dot(middle, reach - 3, rounds[round % 5]);
    for (int i = 0; i < plaits; ++i)
      weave.Placed({middle, Vec2(1), 360.f * i / plaits}, [&] { weave.Dot({reach - 6, 0}, 8, rounds[round % 5]); });
  }
  return Mat(OvalOutline(Vec2(radius), 36), Vec2(radius * 2), weave);
}

}  // namespace nayvo::bake
