#pragma once

#include "bake/home/joinery.h"

namespace nayvo::bake {

// The small things that make the room look lived in. Each stands on y = 0.

Prop Mug(Tint glaze);
Prop Teapot(Tint glaze);
Prop Tulips(Tint glaze);
Prop Candle(float height);
Prop TieredCake();
Prop FruitBowl();
Prop GiftBox(float size, Tint paper);
/// A higher `fineness` is for close-ups.
Prop Teddy(int fineness = 1);
Prop TableLamp(Tint foot);

/// About a metre tall, with broad leaves.
Prop LeafyPlant(Tint pot);
/// For a shelf.
Prop SmallPlant(Tint pot);

/// Upright books, from x = 0 towards +x, 5.6 cm each. `seed` varies their colours and heights.
Prop BookRow(int count, int seed);
Prop BookPile(int count, int seed);

/// A flat five-petalled flower that faces -z, centred on the origin.
Prop Blossom(float radius, Tint petals);

}  // namespace nayvo::bake
