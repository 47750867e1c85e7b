#pragma once

#include <memory>

#include "data/tables/furniture_template.h"
#include "engine/render/material.h"
#include "game/hub/home/furniture.h"

namespace nayvo {

// What the home room and the Furniture component share.

inline Furniture::Group GroupOf(const FurnitureTemplate& piece) { return static_cast<Furniture::Group>(piece.group); }

/// The row of the piece that the player has placed, or null.
const FurnitureTemplate* PlacedPiece(Furniture::Group group);

/// Makes a piece's model at the parent's origin.
Object& MakePiece(const std::string& res, Object* parent);

/// The texture of a floor or a wall.
std::shared_ptr<Texture> SurfaceOf(const FurnitureTemplate& piece);

/// A material of the first renderer at or below an object. Throws Error when there is none.
Material& FirstMaterial(const Object& object, size_t index = 0);

/// Shows the texture alone, ending any dissolve.
void ShowSurface(Material& material, std::shared_ptr<Texture> texture);

}  // namespace nayvo
