#pragma once

#include "bake/kit/prop.h"

namespace nayvo::bake {

// The room in metres. content/Rooms/Room.json places the furniture in it.
inline constexpr float kRoomLeft = -3;
inline constexpr float kRoomRight = 5.4f;
inline constexpr float kRoomFront = -5.7f;
inline constexpr float kRoomBack = 1.7f;
inline constexpr float kRoomHeight = 3.1f;
inline constexpr float kWallThickness = .16f;

/// Turns a thing that faces -z to stand against the left wall.
inline const Vec3 kAgainstLeftWall{0, -90, 0};

/// The papered face of a wall, from its left end on the floor (as seen from inside) to its right end. The game lays the
/// player's wallpaper on it.
Shape WallFace(Vec3 from, Vec3 to);

/// The skirting board, the cornice and the plain body behind that face.
Prop WallWork(Vec3 from, Vec3 to);

/// A stand-in picture, which gives a surface a material of its own for the game's texture.
const Picture& BareSurface();

}  // namespace nayvo::bake
