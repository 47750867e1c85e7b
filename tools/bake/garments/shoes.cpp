/*
 * Models one shoe around the floor below the ankle and adds it as a pair. `Last` gives the solid
 * form of the foot, from which `AddShoes` cuts the upper and the tread, and onto which `AddAccent`
 * drops laces or a strap. `AddToShoes` scales and places these parts, while the shaft of a boot
 * follows the leg and goes to the garment directly.
 */
#include "bake/garments/shoes.h"

#include "bake/garments/bottoms.h"
#include "bake/kit/primitives.h"
#include "bake/kit/sculpt.h"
#include "bake/kit/sweep.h"

namespace nayvo::bake {
namespace {

using Cut = ShoeCut;

// The box in which the shoe is sculpted. It must enclose all of `Last`, whose toe reaches z = .14,
// so a larger form needs a larger box.
const Vec3 kLow(-.07f, -.01f, -.07f);
const Vec3 kHigh(.07f, .13f, .17f);
constexpr float kCell = .004f;

float Last(Vec3 p, Cut cut) {
  const Vec3 toe = cut == Cut::Sneaker ? Vec3(.045f, .04f, .074f) : Vec3(.04f, .035f, .076f);
  return sd::Union(sd::Ellipsoid(p, {0, .028f, .064f}, toe),
                   sd::Ellipsoid(p, {0, .042f, -.002f}, {.038f, .062f, .048f}), .035f);
}

void AddAccent(Garment& garment, const ShoeStyle& style) {
  const Field last = [&](Vec3 p) { return Last(p, style.cut); };
  const auto across = [&](float z, float halfWidth, float radius) {
    // Drops from y = .15, above the shoe, to find the surface, so that the rod bends over the
    // instep.
    const auto on = [&](float x) { return Land(last, {x, .15f, z}, {0, -1, 0}); };
    AddToShoes(garment, Rod({on(-halfWidth), on(0), on(halfWidth)}, radius, 4).Paint(style.accent));
  };
  if (style.cut == Cut::Sneaker) {
    for (const float z : {.048f, .066f, .084f}) across(z, .018f, .0038f);
  } else if (style.cut == Cut::Loafer) {
    across(.06f, .028f, .006f);
  } else if (style.cut == Cut::Pump) {
    for (const float x : {-.013f, .013f})
      AddToShoes(garment, Ball({.014f, .008f, .01f}, 8).At({x, .063f, .085f}).Paint(style.accent));
  } else {
    const auto shaft = [&](float height) { return garment.figure.LegRadius(height) + .012f; };
    // Starts at .06, below the top of the upper, so that no gap opens between them.
    AddLegBands(garment, .06f, style.shaft, shaft, {style.upper, kTrinket});
    AddLegBands(
        garment, style.shaft - .03f, style.shaft + .004f, [&](float y) { return shaft(y) + .004f; }, style.accent);
  }
}

}  // namespace

void AddToShoes(Garment& garment, Shape ornament) {
  // Scales about the spot on the floor, so the soles stay on the ground at either size.
  const float size = garment.figure.person == Person::Woman ? 1.04f : 1.18f;
  garment.AddPair(ornament.Scale(size).At(garment.figure.Leg(kAnkleHeight) * Vec3(1, 0, 1)), Region::Foot);
}

void AddShoes(Garment& garment, const ShoeStyle& style) {
  const float top = style.cut == Cut::Pump ? .061f : style.cut == Cut::Loafer ? .078f : .096f;
  const float sole = style.cut == Cut::Sneaker ? .013f : .008f;
  const Field upper = [&](Vec3 p) {
    return sd::Intersect(Last(p, style.cut), std::max(.008f - p.y, p.y - top), .008f);
  };
  const Field tread = [&](Vec3 p) {
    // Reading `Last` at one fixed height turns its outline there into upright walls, .004 wider
    // than the form. For a sneaker the sole spans y = 0 to .026, which overlaps the upper from
    // .008.
    return sd::Intersect(Last({p.x, .027f, p.z}, style.cut) - .004f, std::abs(p.y - sole) - sole, .008f);
  };
  AddToShoes(
      garment,
      Sculpt(upper, kLow, kHigh, 300, kCell).Paint(style.upper).With(style.cut == Cut::Sneaker ? kCloth : kTrinket));
  AddToShoes(garment, Sculpt(tread, kLow, kHigh, 160, kCell).Paint(style.sole));
  if (style.cut == Cut::Pump) {
    // The low cut of a pump leaves the instep open, and this fills it with skin.
    AddToShoes(garment, Ball({.028f, .028f, .052f}, 12)
                            .Turn({22, 0, 0})
                            .At({0, .056f, .016f})
                            .Paint(garment.figure.skin)
                            .With(kBareSkin));
  }
  AddAccent(garment, style);
}

}  // namespace nayvo::bake
