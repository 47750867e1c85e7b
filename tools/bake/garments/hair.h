#pragma once

#include "bake/garments/locks.h"

/// Her hair styles. For a new one, start from `Hairdresser` and a fringe.
namespace nayvo::bake {

void AddSideFringe(Hairdresser& hair);
void AddCurtainFringe(Hairdresser& hair, bool looseStrands);

void AddLongHair(Garment& garment, HairColour colour = kChestnut);
void AddBob(Garment& garment, HairColour colour = kChestnut);
void AddPonytail(Garment& garment, Tint tie, HairColour colour = kChestnut);
void AddPigtails(Garment& garment, Tint ties, HairColour colour = kChestnut);
void AddTopKnot(Garment& garment, Tint tie, HairColour colour = kChestnut);
/// Only a cap and a fringe: all that shows under a hood, or with `looseStrands` by the cheeks the start of an updo.
void AddTuckedHair(Garment& garment, HairColour colour = kChestnut, bool looseStrands = false);

}  // namespace nayvo::bake
