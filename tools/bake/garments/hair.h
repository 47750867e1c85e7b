#pragma once

#include "bake/garments/locks.h"

/// Her hair styles. For a new one, start from `Hairdresser` and a fringe.
namespace nayvo::bake {

void AddSideFringe(Hairdresser& hair);
void AddCurtainFringe(Hairdresser& hair);

void AddLongHair(Garment& garment, HairColour colour = kChestnut);
void AddBob(Garment& garment, HairColour colour = kChestnut);
void AddPonytail(Garment& garment, Tint tie, HairColour colour = kChestnut);
void AddPigtails(Garment& garment, Tint ties, HairColour colour = kChestnut);
void AddTopKnot(Garment& garment, Tint tie, HairColour colour = kChestnut);
/// Only what shows under a hood or a helmet.
void AddTuckedHair(Garment& garment, HairColour colour = kChestnut);

}  // namespace nayvo::bake
