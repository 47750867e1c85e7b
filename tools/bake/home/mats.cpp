#include "bake/home/mats.h"

namespace nayvo::bake {
namespace {

constexpr float kPixelsPerMetre = 160;

/// One flat face, since a rug's edge is too thin to see.
Prop Mat(const Outline& outline, Vec2 size, const Picture& weave) {
  Prop mat;
  mat += Pane(outline, size, weave, .15f).Turn({90, 0, 0}).At({0, .008f, 0});
  return mat;
}

}  // namespace

Prop BorderedRug(Vec2 size, Tint field, Tint border) {
  constexpr float kStep = 32;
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
    weave.Dot(middle, reach - 3, rounds[round % 5]);
    for (int i = 0; i < plaits; ++i)
      weave.Placed({middle, Vec2(1), 360.f * i / plaits}, [&] { weave.Dot({reach - 6, 0}, 8, rounds[round % 5]); });
  }
  return Mat(OvalOutline(Vec2(radius), 36), Vec2(radius * 2), weave);
}

}  // namespace nayvo::bake
