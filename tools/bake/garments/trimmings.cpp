/*
 * Adds details to the trunk by asking the figure for points on its surface at a given ease. Bands,
 * prints and collars are sheets computed there directly, and cords and braces are swept along
 * paths on it. Buckles, patches and buttons are modelled flat around the origin and bent into
 * place by `AddOnFront`. `AddOnBack` instead keeps its shape rigid.
 */
#include "bake/garments/trimmings.h"

#include "bake/kit/primitives.h"
#include "bake/kit/sweep.h"

namespace nayvo::bake {
namespace {

constexpr float kPadding = .007f;

/// Rises steeply from 0 at both ends to a level 1.
float Padded(float t) { return std::sqrt(std::max(0.f, 1 - std::pow(2 * t - 1, 4.f))); }

/// Spends more of an even 0 to 1 near its ends, where padding curves.
float Edgewise(float t) { return (1 - std::cos(t * kPi)) / 2; }

}  // namespace

void AddBand(Garment& garment, float height, float width, float ease, const Fabric& fabric) {
  const Shape band = Sheet(28, 5, [&](float u, float v) {
    // The edges sink to .3 of the ease and the middle stands .007 above it, so the rim is hidden
    // in the layer below. At ease .014 that is .0042 and .021.
    const float down = Edgewise(v);
    return garment.figure.Trunk(-360 * u, height + width * (.5f - down),
                                glm::mix(ease * .3f, ease + kPadding, Padded(down)));
  });
  garment.Add(fabric.Cover(band, {.6f, width}), Region::Skirt);
}

void AddBelt(Garment& garment, float height, float ease, Tint strap, Tint buckle) {
  AddBand(garment, height, .032f, ease, strap);
  AddOnFront(garment, Ring(.015f, .004f, 14, 6).Turn({90, 0, 0}).Paint(buckle).With(kTrinket), {0, height},
             ease + kPadding);
}

void AddOnFront(Garment& garment, Shape shape, Vec2 place, const Profile& ease) {
  // Each point's x and y choose a spot on the body, and its z is then added straight forwards. The
  // ease is read at the point's own height, so a tall shape follows a layer that bulges.
  shape.Warp([&](Vec3 p) {
    return garment.figure.Front(place.x + p.x, place.y + p.y, ease(place.y + p.y)) + Vec3(0, 0, p.z);
  });
  garment.Add(shape, Region::Skirt);
}

void AddOnBack(Garment& garment, Shape shape, float height, float ease) {
  const Vec3 place = garment.figure.Trunk(180, height, ease);
  // A single point at the place of attachment is skinned to learn how the body moves there. Giving
  // its influences to the whole shape makes it move as one piece, where skinning point by point
  // would bend it. This relies on `Add` putting the new shape last.
  Shape pin;
  pin.points.push_back({place});
  const auto influences = Skinned(pin, garment.figure, Region::Trunk).points[0].influences;
  garment.Add(shape.At(place), Region::Trunk);
  garment.shapes.back().Each([&](Point& point) { point.influences = influences; });
}

void AddPatch(Garment& garment, const Outline& outline, Vec2 place, const Profile& ease, Tint tint) {
  const float corners = outline.size();
  float winding = 0;
  // The sign tells which way the corners run around the origin. A positive sum reverses u below,
  // so the patch faces the same way for either order.
  for (size_t i = 1; i < outline.size(); ++i)
    winding += outline[i - 1].x * outline[i].y - outline[i - 1].y * outline[i].x;
  Shape patch = Sheet(outline.size(), 4, [&](float u, float v) {
    // With one column per corner, the columns fall exactly on the corners. For four corners,
    // `along` = 1.5 is halfway from corner 1 to corner 2. The remainder guards the index when
    // `fract` rounds up to 1.
    const float along = glm::fract(winding > 0 ? -u : u) * corners;
    const size_t corner = static_cast<size_t>(along) % outline.size();
    const Vec2 rim = glm::mix(outline[corner], outline[(corner + 1) % outline.size()], glm::fract(along));
    // v runs from the middle to the rim, and the padding falls to 0 there to meet the cloth.
    return Vec3(rim * std::sin(v * kPi / 2), kPadding * (1 - std::pow(v, 5.f)));
  });
  AddOnFront(garment, patch.Paint(tint), place, ease);
}

void AddPrint(Garment& garment, const Picture& print, float bottom, float top, float degrees, float ease) {
  // 12.86 degrees is just over 1/28 of a turn, the column width of `AddBand` and `AddTop`, so the
  // print bends about as finely as the cloth and stays above it. For 90 degrees this gives 7
  // columns.
  Shape patch = Sheet(std::ceil(degrees / 12.86f), 4, [&](float u, float v) {
    return garment.figure.Trunk(degrees * (.5f - u), glm::mix(top, bottom, v), ease + .002f);
  });
  garment.Add(
      patch.Wrap(print).With({.gloss = 0, .receive = .5f, .seeThrough = true, .castsShadow = false, .occluded = false}),
      Region::Skirt);
}

void AddButtons(Garment& garment, const std::vector<Vec2>& places, float ease, Tint tint, float radius) {
  for (const Vec2 place : places) {
    AddOnFront(garment, Ball({radius, radius, radius / 2}, 8).Paint(tint).With(kTrinket), place, ease + .001f);
  }
}

void AddCords(Garment& garment, const std::vector<Vec2>& places, float ease, float radius, Tint tint) {
  std::vector<Vec3> flat, path;
  for (const Vec2 place : places) flat.emplace_back(place, 0);
  // Four steps for each span. At least two places are needed, since one would make this 0 and
  // divide by it below.
  const int steps = 4 * (static_cast<int>(places.size()) - 1);
  for (float i = 0; i <= steps; ++i) {
    // The curve is drawn flat and then laid on the body point by point, so it cannot cut through
    // between places.
    const Vec3 place = Spline(flat, i / steps);
    path.push_back(garment.figure.Front(place.x, place.y, ease));
  }
  garment.AddPair(Sweep(path, Profile(radius), {.sides = 4, .steps = steps}).Paint(tint), Region::Skirt);
}

void AddBraces(Garment& garment, float x, float front, float ease, Tint tint) {
  const Figure& figure = garment.figure;
  const auto behind = [&](float across, float height) {
    return figure.Trunk(180 - figure.AngleAt(across, height, ease), height, ease);
  };
  const std::vector<Vec3> path = {figure.Front(x, front, ease),   figure.Front(x + .008f, 1.25f, ease),
                                  figure.Trunk(90, 1.294f, ease), behind(x + .008f, 1.25f),
                                  behind(x * .7f, 1.14f),         behind(x * .4f, kWaistHeight + .02f)};
  // Faces forwards or backwards on the chest and back, and turns upwards above 1.22, so that the
  // strap lies flat over the shoulder.
  const auto outwards = [](Vec3 p) { return Vec3(0, std::max(p.y - 1.22f, 0.f), p.z); };
  garment.AddPair(Sweep(path, Profile(.014f), {.flatness = .45f, .facing = outwards}).Paint(tint), Region::Trunk);
}

void AddCollar(Garment& garment, Collar collar, float ease, Tint tint, float gap) {
  // How far below the neck the collar's edge falls, by the angle past the gap.
  const Profile round{{0, .036f}, {6, .062f}, {18, .076f}, {36, .062f}, {58, .034f}, {90, .024f}, {180, .036f}};
  const Profile pointed{{0, .02f}, {9, .05f}, {18, .078f}, {28, .046f}, {48, .026f}, {90, .016f}, {180, .028f}};
  const Shape half = Sheet(16, 6, [&](float u, float v) {
    // Squaring crowds the columns towards the front, where the outline changes fastest. With a gap
    // of 2, the last of 16 spans .7 degrees and the first about 22.
    const float past = (180 - gap) * (1 - u) * (1 - u);
    const float top = kNeckHeight + .016f - .024f * Ramp(70, 0, past + gap);
    const float fall = (collar == Collar::Round ? round : pointed)(past);
    const float down = Edgewise(v);
    // Thins to .4 of its padding at the front edge and is full from 2.4 degrees on.
    const float lift = .002f + kPadding * 1.4f * Padded(down) * std::min(1.f, .4f + past / 4);
    return garment.figure.Trunk(gap + past, glm::mix(top, kNeckHeight - fall, down),
                                ease * .55f * Ramp(0, .15f, down) + lift);
  });
  garment.AddPair(half.Copy().Paint(tint).With({.gloss = .03f, .glow = .2f, .receive = .5f, .occluded = false}),
                  Region::Trunk);
}

Shape Bow(float width, Tint tint) {
  // The loop is turned to lie along +x and reaches .52, so with its mirror image the bow is about
  // 1.04 times `width` across.
  const Shape loop = Lathe({{0, 0}, {.08f, .02f}, {.3f, .46f}, {0, .52f}}, 10, 2).Scale({1, 1, .42f}).Turn({0, 0, -90});
  return Ball(.12f, 10).Join(loop).Join(loop.Mirrored()).Scale(width).Paint(tint);
}

}  // namespace nayvo::bake
