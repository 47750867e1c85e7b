#pragma once

#include "bake/kit/picture.h"

/// Square pictures that repeat without a seam, for cloth, walls and floors.
namespace nayvo::bake::pattern {

/// One level stripe that takes `share` of the height.
Picture Stripes(Tint ground, Tint stripe, float share = .35f);
/// One upright stripe that takes `share` of the width.
Picture Bars(Tint ground, Tint bar, float share = .35f);
/// Two staggered copies of a figure whose size is given as a share of the tile.
Picture Motif(Tint ground, Tint figure, Outline outline);
Picture Dots(Tint ground, Tint dot, float radius = .11f);
Picture Daisies(Tint ground, Tint petals, Tint heart);
Picture Checks(Tint first, Tint second);
Picture Gingham(Tint ground, Tint band);
Picture Plaid(Tint ground, Tint band, Tint thread);
Picture Argyle(Tint ground, Tint diamond, Tint thread);
/// Four level rows of boards.
Picture Planks(Tint wood);

}  // namespace nayvo::bake::pattern
