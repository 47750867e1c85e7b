#pragma once

#include "bake/kit/prop.h"
#include "bake/rig/garment.h"
#include "bake/rig/skeleton.h"

namespace nayvo::bake {

/// The skin that shows in every outfit apart from the head: the neck with the top of the chest, and the hands.
/// Garments bring whatever arms and legs they leave bare, so no skin ever lies under cloth.
Garment BareSkin(const Figure& figure);

/// The right hand in its place on the bind pose, `ease` larger all round for a glove.
Shape HandShape(const Figure& figure, int triangles, float ease = 0);

/// A model of a garment: a skinned renderer called `renderer` beside the bones it needs, in rig units.
Prop Rigged(const std::string& name, const std::string& renderer, const Garment& garment);

/// The first node called `name` at or below `prop`. Throws when there is none.
Prop& NodeNamed(Prop& prop, const std::string& name);

/// Adds the points where the hands hold things. In them, +z leaves the palm and +y runs to the fingertips.
void AddHoldingPoint(Prop& model, const Figure& figure, Side side);

/// A whole character in rig units: `clothes`, skin, head, face and holding points. The head's renderer is "<name>_01".
Prop Character(const std::string& name, const Garment& clothes);

}  // namespace nayvo::bake
