#pragma once

#include "bake/home/trinkets.h"

namespace nayvo::bake {

// Her pastimes, which fill the edges of the room. The pulled-back view shows them small, so details are painted on.

/// With its stool.
Prop Piano();
Prop RecordCabinet();
Prop FlowerStand();
Prop KnittingBasket();

}  // namespace nayvo::bake
