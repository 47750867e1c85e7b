#pragma once

#include "bake/outfits/outfit.h"

/// Parts that two outfits wear.
namespace nayvo::bake {

/// "Role01_short_01", for the sailor and the chef.
inline Garment NavyTrousers() {
  Garment trousers;
  AddTrousers(trousers, {.fabric = kNavy, .hem = .115f, .hemRadius = .068f, .socks = kWhite});
  AddBand(trousers, kWaistHeight - .005f, .036f, .004f, kNavy.Darker(.2f));
  AddButtons(trousers, {{-.055f, .96f}, {.055f, .96f}, {-.062f, .925f}, {.062f, .925f}}, .007f, kGold);
  return trousers;
}

/// "Role01_shoes_16", for the sailor and the footballer.
inline Garment Plimsolls() { return Shoes({.upper = 0xf2615c}); }

}  // namespace nayvo::bake
