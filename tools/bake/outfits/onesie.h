#pragma once

#include "bake/outfits/outfit.h"

namespace nayvo::bake {

struct OnesieStyle {
  Tint fur, belly, limbs, trim;
};

/// A hooded suit from head to ankle, ready for ears and a tail.
Garment Onesie(const OnesieStyle& style);

/// Plump slippers with three toes each.
Garment Paws(Tint fur, Tint toes);

/// A place on the hood, as `Scalp` gives one on the head.
inline Vec3 OnHood(float around, float up) { return Scalp(around, up, .046f); }

}  // namespace nayvo::bake
