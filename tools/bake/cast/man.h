#pragma once

#include "bake/rig/garment.h"

namespace nayvo::bake {

/// The rolled sleeves of his jacket, with the forearms.
void AddJacketSleeves(Garment& garment);

}  // namespace nayvo::bake
