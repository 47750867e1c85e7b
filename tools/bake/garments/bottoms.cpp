/*
 * Builds trousers, skirts, bare or covered legs and bands around them, fitted to the garment's
 * figure. Each surface is a function from a position around the body and a height to a point,
 * which is sampled into a grid or turned on a lathe, covered in fabric and added to the garment.
 * Trousers finish with a band at the hem and call AddLegs for what shows below; skirts leave the
 * legs to the caller. Angles are in degrees from the front, and heights are absolute rather than
 * measured from the waist.
 */
#include "bake/garments/bottoms.h"

#include "bake/kit/primitives.h"

namespace nayvo::bake {
namespace {

constexpr float kWaistEase = .006f;
constexpr float kLegGirth = .36f;
constexpr float kRingSpacing = .036f;

// 0 degrees points along +z, the front, and 90 along +x.
Vec3 Bearing(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

/// The right half of a pair of trousers: a tube around the leg that opens, going up, into half of the trunk.
class TrouserLeg {
 public:
  TrouserLeg(const Figure& figure, const TrouserStyle& style) : figure_(figure), style_(style) {}

  float Radius(float height) const {
    constexpr float kThigh = .75f;
    const float thigh = figure_.LegRadius(kThigh) + style_.ease;
    // Runs in a straight line from the hem radius to the thigh: with a hem at .13, the height .44
    // is halfway.
    const float straight = glm::mix(style_.hemRadius, thigh, (height - style_.hem) / (kThigh - style_.hem));
    const float tailored = straight - .007f * Bump(kKneeHeight, .16f, height);
    // The leg plus its ease is the least radius, so a narrow cut cannot sink into the skin. With a
    // hem radius of 0, or from the thigh up, that least radius is the whole answer.
    return std::max(figure_.LegRadius(height) + style_.ease, style_.hemRadius > 0 && height < kThigh ? tailored : 0);
  }

  Shape Build() const {
    const int rows = std::ceil((style_.waist - style_.hem) / kRingSpacing);
    Shape leg =
        Sheet(kColumns, rows, [&](float u, float v) { return At(AngleOf(u), glm::mix(style_.waist, style_.hem, v)); });
    // The two halves must be lit as one where they meet.
    return leg.Each([&](Point& point) {
      // The trunk's own normal replaces the tube's near the middle plane and above the crotch,
      // where the other half joins.
      const Vec3 trunk = figure_.TrunkNormal(TrunkAngle(AngleOf(point.uv.x)), point.position.y);
      const float seam = Ramp(.74f, .84f, point.position.y) * Ramp(.04f, .01f, point.position.x);
      point.normal = glm::normalize(glm::mix(point.normal, trunk, seam));
    });
  }

 private:
  static constexpr int kColumns = 16;
  /// How far past the front and back of the leg the visible half of the trunk reaches.
  static constexpr float kOverhang = 45;

  /// The seam of the surface is on the inside of the leg.
  static float AngleOf(float u) { return 270 - 360 * u; }
  // Spreads the angles -45 to 225 over the half trunk's 0 to 180, so 90 stays 90. Angles beyond
  // that range, on the inside of the leg, stick to the front or back middle.
  static float TrunkAngle(float angle) {
    return glm::clamp((angle + kOverhang) / (180 + 2 * kOverhang), 0.f, 1.f) * 180;
  }

  Vec3 At(float angle, float height) const {
    const Vec3 onLeg = figure_.Leg(height) + Bearing(angle) * Radius(height);
    const float ease = glm::mix(style_.ease, kWaistEase, Ramp(.8f, .92f, height));
    Vec3 onTrunk = figure_.Trunk(TrunkAngle(angle), height, ease);
    // 0 up to 45 degrees past the front or back, then rising to 1 at the inner seam: at 247.5 it
    // is .5. It draws the trunk point's depth to 0, so front and back close together between the
    // legs.
    const float inside = std::max(0.f, std::abs(angle - 90) - 90 - kOverhang) / (90 - kOverhang);
    onTrunk.z *= 1 - inside;
    const Vec3 blended = glm::mix(onLeg, onTrunk, Ramp(.7f, .88f, height));
    // Keeps the half just on its own side of the middle plane, so the pair cannot cross there.
    return {std::max(blended.x, 1e-4f), blended.y, blended.z};
  }

  const Figure& figure_;
  const TrouserStyle& style_;
};

/// `down` runs from 0 at the waist to 1 at the hem.
Vec3 OnSkirt(const Figure& figure, const SkirtStyle& style, float u, float down, float lift) {
  const float angle = style.arc * (.5f - u);
  const float height = glm::mix(style.waist, style.hem, down);
  // The folds grow from nothing at the waist. Their number is whole, so a full circle meets
  // itself: the sine is 0 at both 180 and -180 degrees.
  const float fold = std::sin(glm::radians(angle) * style.folds) * style.foldDepth * down;
  const float room = style.flare * down * (.9f + .1f * down) + .01f * Ramp(0, .3f, down) + fold + lift;
  // Below the hips the outline stays that of the hips, so the cloth hangs instead of following the
  // legs in.
  const Vec3 hips = figure.Trunk(angle, std::max(height, kHipHeight), style.ease);
  return Vec3(hips.x, height + fold * .3f, hips.z) + Bearing(angle) * room;
}

}  // namespace

void AddTrousers(Garment& garment, const TrouserStyle& style) {
  const TrouserLeg leg(garment.figure, style);
  garment.AddPair(style.fabric.Cover(leg.Build(), {kLegGirth, style.waist - style.hem}), Region::Leg);
  const float turnUp = style.turnUp ? .05f : .016f;
  const auto radius = [&](float height) { return leg.Radius(height) + (style.turnUp ? .007f : .004f); };
  AddLegBands(garment, style.hem - .004f, style.hem + turnUp, radius, style.turnUp ? *style.turnUp : style.fabric);
  // The legs reach .03 up inside the trousers, so no gap shows at the hem. Without socks they are
  // bare skin.
  AddLegs(garment, style.hem + .03f, style.socks);
}

void AddSkirt(Garment& garment, const SkirtStyle& style) {
  // Four columns to a fold, but at least 32 for a full circle, scaled to the arc: 11 folds over
  // 110 degrees give 44 * 110 / 360, cut to 13.
  const int columns = std::max(32, style.folds * 4) * style.arc / 360;
  const float length = style.waist - style.hem;
  const auto layer = [&](float from, float to, int rows, float lift) {
    return Sheet(columns, rows,
                 [&](float u, float v) { return OnSkirt(garment.figure, style, u, glm::mix(from, to, v), lift); });
  };
  // The lining of a closed skirt is dropped more than .2 above the hem. An open one keeps it all,
  // as its inside can show.
  const auto unseen = [&](Vec3 p) { return style.arc >= 360 && p.y > style.hem + .2f; };
  // The arc length at the average radius, so patterns keep their proportions: the default flare of
  // .11 gives 6.28 * .175, about 1.1.
  const float girth = glm::radians(style.arc) * (.12f + style.flare / 2);
  garment.Add(style.fabric.Cover(layer(0, 1, 14, 0), {girth, length}), Region::Skirt);
  garment.Add(style.fabric.Cover(layer(0, 1, 14, -.002f).InsideOut().Trim(unseen), {girth, length}), Region::Skirt);
  if (!style.border) return;
  // Dividing by the length turns heights into fractions of the skirt: the border runs from .022
  // above the hem to .014 below it, standing .008 out.
  const Shape border = layer(1 - .022f / length, 1 + .014f / length, 1, .008f).Paint(*style.border);
  garment.Add(border.Copy().Join(border.Copy().InsideOut()), Region::Skirt);
}

void AddLegs(Garment& garment, float top, const std::optional<Fabric>& tights) {
  const Figure& figure = garment.figure;
  const auto radius = [&](float height) { return figure.LegRadius(height); };
  AddLegBands(garment, .04f, top, radius, tights.value_or(Fabric(figure.skin, kBareSkin)));
}

void AddLegBands(Garment& garment, float bottom, float top, const std::function<float(float)>& radius,
                 const Fabric& fabric) {
  constexpr float kRim = .005f;
  const Figure& figure = garment.figure;
  // The profile starts and ends under the leg's surface, which closes the band's rims against the
  // leg.
  std::vector<Vec2> profile = {{figure.LegRadius(bottom) - kRim, bottom}, {radius(bottom) - kRim / 2, bottom}};
  // A float, so that i / rings below is a fraction. The top must be above the bottom, since equal
  // heights would give 0 / 0. From .04 to .16 there are 4 rings, hence 5 points.
  const float rings = std::ceil((top - bottom) / kRingSpacing);
  for (float i = 0; i <= rings; ++i) {
    const float height = glm::mix(bottom + kRim, top - kRim, i / rings);
    profile.emplace_back(radius(height), height);
  }
  profile.insert(profile.end(), {{radius(top) - kRim / 2, top}, {figure.LegRadius(top) - kRim, top}});
  // The lathe turns around a straight upright axis; the warp then moves each height sideways onto
  // the leg's centre, leaving the height alone.
  const Shape band = Lathe(profile, 12, 0).Warp([&](Vec3 p) { return p + figure.Leg(p.y) * Vec3(1, 0, 1); });
  garment.AddPair(fabric.Cover(band, {kLegGirth * .7f, top - bottom}), Region::Leg);
}

}  // namespace nayvo::bake
