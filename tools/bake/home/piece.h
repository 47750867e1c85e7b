#pragma once

#include "bake/home/seats.h"
#include "bake/home/trinkets.h"

namespace nayvo::bake {

struct PieceStyle {
  /// The width and depth of a soft shadow on the floor, which grounds the piece where no shadow map does. 0 for none.
  Vec2 footprint{0};
  Shot icon{.yaw = -28, .pitch = 20};
};

/// Shades a piece, and writes "Entities/Furniture/<name>" and its icon.
void SavePiece(Output& out, const std::string& name, Prop piece, const PieceStyle& style = {});

/// Writes "UI/Texture/furniture/<name>.png".
void SavePieceIcon(Output& out, const std::string& name, const Prop& prop, const Shot& shot);

/// A soft shadow lying on the floor, just above any rug.
Shape FloorShadow(Vec2 footprint);

/// How far things that stand on the floor are shaded by it and by each other.
inline const OcclusionStyle kRoomOcclusion{.reach = .3f, .strength = .55f, .floor = 0};

}  // namespace nayvo::bake
