#pragma once

#include "bake/home/joinery.h"

namespace nayvo::bake {

// Seats that several pieces share. Whoever sits on one looks towards -z.

Prop Stool(Tint top);
/// A wooden chair with spindles and a cushion.
Prop SpindleChair(Tint wood, Tint cushion);
/// A padded chair on brass legs, whose back has the given outline (about half a metre across).
Prop PaddedChair(const Outline& back, Tint velvet);

/// A buttoned sofa with round arms, 0.2 m wider than its `seats` cushions on either side.
Prop Settee(int seats, Tint cloth);

/// Adds two of a seat, facing each other across the origin from `distance` along x.
void SeatTwo(Prop& piece, const Prop& seat, float distance);

}  // namespace nayvo::bake
