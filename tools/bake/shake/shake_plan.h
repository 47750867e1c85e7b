#pragma once

#include "engine/core/math.h"

/// Where things are on the stage of Map/Shake, in metres. She stands at the origin and faces -z, across the table.
namespace nayvo::bake::shake {

inline constexpr float kTop = .92f;
/// A bottle's origin is in the middle of its grip, this far above its foot.
inline constexpr float kGripHeight = .066f;

/// The bottle changes hands on the coaster in the middle, and the player rests it on the nearer one.
inline const Vec3 kMiddle(0, kTop + kGripHeight, -.4f);
inline const Vec3 kNear(.02f, kTop + kGripHeight, -.64f);

/// These equal the game's waits: for her to take the bottle, and from her scoring to the hand-over.
inline constexpr float kGiveTime = .5f;
inline constexpr float kCheckTime = 1;

}  // namespace nayvo::bake::shake
