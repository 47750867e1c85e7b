#pragma once

#include "bake/kit/prop.h"
#include "bake/rig/skinning.h"

namespace nayvo::bake {

inline constexpr Finish kCloth{.gloss = .03f, .receive = .5f};
inline constexpr Finish kTrinket{.gloss = .45f, .receive = .5f};
inline constexpr Finish kHairSheen{.gloss = .2f, .rim = .22f, .receive = .45f};
inline constexpr Finish kBareSkin{.gloss = .04f, .rim = .12f, .glow = .25f, .receive = .5f};

/// Skinned shapes that a figure wears, in the bind pose: one outfit part, or all of someone's clothes.
struct Garment {
  explicit Garment(const Figure& figure = Woman()) : figure(figure) {}

  /// Pins on any shape. A matte one becomes cloth.
  void Add(Shape shape, Region region);
  /// Adds a shape made for the right side, and its mirror image.
  void AddPair(const Shape& shape, Region region);
  void Add(const Garment& other);

  const Figure& figure;
  std::vector<Shape> shapes;
};

}  // namespace nayvo::bake
