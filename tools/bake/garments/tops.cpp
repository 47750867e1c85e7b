#include "bake/garments/tops.h"

#include "bake/kit/primitives.h"
#include "bake/kit/sweep.h"

namespace nayvo::bake {
namespace {

constexpr float kTrunkGirth = .62f;
constexpr float kSleeveGirth = .27f;
constexpr float kPiping = .0065f;

/// The surface of a top: u runs from the left edge of the opening around the back, and v from the neck to the hem.
Vec3 OnTop(const Figure& figure, const TopStyle& style, float u, float v) {
  constexpr float kRoll = .025f;
  const float gap = style.opening > 0 ? figure.AngleAt(style.opening, 1.15f, style.ease) : 0;
  const float open = gap * (1 + 1.6f * Ramp(.4f, 0, v));
  const float angle = glm::mix(360 - open, open, u);
  const float fromFront = 180 - std::abs(180 - angle);
  const float dip = style.vee ? std::max(0.f, 1 - fromFront / 62) : Ramp(95, 0, fromFront);
  const float height = glm::mix(glm::mix(kNeckHeight, style.neckline, dip), style.hem, v * (.3f + .7f * v));
  const float ease = style.ease * (1 - .55f * Ramp(1.21f, 1.29f, height)) * (1 - .4f * Ramp(1 - kRoll, 1, v));
  return figure.Trunk(angle, height, ease + style.baggy * Bump(kWaistHeight + .02f, .1f, height));
}

void AddPiping(Garment& garment, int steps, Tint tint, const std::function<Vec3(float)>& at) {
  std::vector<Vec3> path;
  for (float i = 0; i <= steps; ++i) path.push_back(at(i / steps));
  garment.Add(Sweep(path, Profile(kPiping), {.sides = 6, .steps = steps}).Paint(tint), Region::Skirt);
}

/// A tube around the right arm that closes onto the skin at its ends, or over the shoulder if it starts there.
Shape ArmTube(const Figure& figure, float from, float to, const std::function<float(float)>& radius) {
  constexpr float kRingSpacing = .025f;
  constexpr float kRim = .004f;
  const auto closed = [&](float distance) { return Vec2(figure.ArmRadius(distance) - kRim, -distance); };
  std::vector<Vec2> profile = {closed(to), {radius(to) - kRim / 2, -to}};
  const float rings = std::ceil((to - from) / kRingSpacing);
  for (float i = 0; i <= rings; ++i) {
    const float distance = glm::mix(to - kRim, from > 0 ? from + kRim : 0, i / rings);
    profile.emplace_back(radius(distance), -distance);
  }
  if (from > 0) {
    profile.insert(profile.end(), {{radius(from) - kRim / 2, -from}, closed(from)});
  } else {
    for (const float angle : {.4f, .8f, 1.2f, kTurn / 4})
      profile.push_back(radius(0) * Vec2(std::cos(angle), std::sin(angle)));
  }
  // The cap leans in towards the neck, so that the line of the shoulder runs on into the arm without a notch.
  const auto lean = [](Vec3 p) { return p + Vec3(-.034f, -.02f, 0) * Ramp(.015f, -.055f, glm::dot(p, kArmDirection)); };
  return Lathe(profile, 12, 0).Along(-kArmDirection).Warp(lean).At(figure.Arm(0));
}

}  // namespace

void AddTop(Garment& garment, const TopStyle& style) {
  const auto at = [&](float u, float v) { return OnTop(garment.figure, style, u, v); };
  Shape top = Sheet(28, 16, at).Each([](Point& point) { point.uv.y = kNeckHeight - point.position.y; });
  garment.Add(style.fabric.Cover(top, {kTrunkGirth, 1}), Region::Skirt);
  if (!style.trim) return;
  AddPiping(garment, 28, *style.trim, [&](float u) { return at(u, 0); });
  if (style.opening <= 0) return;
  for (const float edge : {0.f, 1.f}) AddPiping(garment, 16, *style.trim, [&](float v) { return at(edge, v); });
}

void AddSleeves(Garment& garment, const SleeveStyle& style) {
  const Figure& figure = garment.figure;
  const float end = style.length - (style.cuff ? style.cuffLength * .7f : 0);
  const auto radius = [&](float distance) {
    // Cloth hangs straighter than the arm inside it, and gathers into a cuff.
    const float arm =
        std::max(figure.ArmRadius(distance), figure.limbs * glm::mix(.035f, .025f, distance / kArmLength));
    const float room = style.ease * Ramp(-.05f, .08f, distance) + style.puff * Bump(.05f, .06f, distance) +
                       style.bell * Ramp(.12f, .36f, distance);
    const float gathered = style.cuff ? Ramp(end - .035f, end + .012f, distance) : 0;
    return glm::mix(arm + room, figure.ArmRadius(distance) + style.ease * .6f, gathered);
  };
  garment.AddPair(style.fabric.Cover(ArmTube(figure, 0, end, radius), {kSleeveGirth, end + .08f}), Region::Arm);
  if (style.cuff) AddArmBands(garment, style.length - style.cuffLength, style.length, style.ease, *style.cuff);
  AddBareArms(garment, style.length - .02f);
}

void AddBareArms(Garment& garment, float from) {
  const Figure& figure = garment.figure;
  if (from >= kArmLength) return;
  // It runs on a little way inside the hand, so that its rim does not show at the wrist.
  const auto radius = [&](float distance) {
    return figure.ArmRadius(distance) * (1 - .25f * Ramp(.42f, .445f, distance));
  };
  Shape arm = ArmTube(figure, from, kArmLength + .018f, radius);
  garment.AddPair(arm.Paint(figure.skin).With(kBareSkin), Region::Arm);
}

void AddArmBands(Garment& garment, float from, float to, float ease, Tint tint) {
  const auto radius = [&](float distance) { return garment.figure.ArmRadius(distance) + ease; };
  garment.AddPair(ArmTube(garment.figure, from, to, radius).Paint(tint), Region::Arm);
}

}  // namespace nayvo::bake
