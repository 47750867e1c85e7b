#pragma once

#include "engine/core/math.h"

/// Where things are in Map/Slap, in metres. She stands at the origin and faces -z, across the table.
namespace nayvo::bake::slap {

inline constexpr float kTop = .9f;
inline constexpr int kPapers = 6;
inline constexpr float kPaperHeight = .115f;
/// The seconds that a hand takes to reach a paper, and then to flatten it.
inline constexpr float kSwingTime = .4f;
inline constexpr float kFlattenTime = .07f;

/// Two rows of three, hers first.
inline Vec3 PaperPlace(int index) { return {(index % 3 - 1) * .2f, kTop, index < 3 ? -.35f : -.6f}; }

}  // namespace nayvo::bake::slap
