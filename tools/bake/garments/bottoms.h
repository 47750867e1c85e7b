#pragma once

#include "bake/garments/fabric.h"

namespace nayvo::bake {

struct TrouserStyle {
  Fabric fabric;
  float waist = kWaistHeight;
  float hem = .13f;        ///< The knee is at .48. Legs show below the hem.
  float ease = .008f;      ///< Around the thighs. About .002 makes leggings.
  float hemRadius = .05f;  ///< The leg tapers or flares straight to this; 0 hugs the calf.
  std::optional<Tint> turnUp = std::nullopt;
  std::optional<Tint> socks = std::nullopt;  ///< Colours the legs below the hem.
};

void AddTrousers(Garment& garment, const TrouserStyle& style);

struct SkirtStyle {
  Fabric fabric;
  float waist = kWaistHeight;
  float hem = .43f;
  float flare = .11f;  ///< How much wider than the hips the hem is.
  float ease = .006f;
  int folds = 11;
  float foldDepth = .012f;
  float arc = 360;  ///< How many degrees it covers, centred on the front: about 110 for an apron.
  std::optional<Tint> border = std::nullopt;  ///< A band around the hem.
};

/// A lined skirt, or the tails of a coat. Add legs to go under it.
void AddSkirt(Garment& garment, const SkirtStyle& style);

/// Both legs from the ankle to `top`: bare, or in tights of some fabric. Under a skirt, go .2 above its hem.
void AddLegs(Garment& garment, float top, const std::optional<Fabric>& tights = std::nullopt);

/// A turn-up, sock or boot shaft on both legs, between two heights.
void AddLegBands(Garment& garment, float bottom, float top, const std::function<float(float)>& radius,
                 const Fabric& fabric);

}  // namespace nayvo::bake
