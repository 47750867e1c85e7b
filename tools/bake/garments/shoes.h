#pragma once

#include "bake/garments/fabric.h"

namespace nayvo::bake {

enum class ShoeCut { Sneaker, Pump, Loafer, Boot };

struct ShoeStyle {
  ShoeCut cut = ShoeCut::Sneaker;
  Tint upper = kWhite;
  Tint sole = kWhite;
  Tint accent = kWhite;  ///< Of the laces, the bow, the strap or the top of the boot.
  float shaft = .24f;    ///< How high a boot goes.
};

void AddShoes(Garment& garment, const ShoeStyle& style);

/// Adds an ornament to both shoes. It is given for the right one, around the spot on the floor below the ankle; the top
/// of the toe is near (0, .07, .08).
void AddToShoes(Garment& garment, Shape ornament);

}  // namespace nayvo::bake
