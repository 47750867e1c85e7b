#pragma once

#include <vector>

#include "engine/render/surface_pass.h"

namespace nayvo {

/// The texture unit that surfaces read the shadow map from: past those that materials take.
inline constexpr int kShadowUnit = 7;

/// How far a coarse form of a caster may stray in the shadow map of a ball of the world: no further than its bias, or
/// it would shade the surface it stands for.
float CasterError(float radius);

/// Draws the items' shadow map for a ball of the world, leaves it bound, and fills in the shadow part of `lighting`.
/// The casters that keep still are drawn into a depth picture of their own only when they or the light change, and
/// copied from it every frame.
void DrawShadowMap(const std::vector<DrawItem>& items, Vec3 center, float radius, Lighting& lighting);

}  // namespace nayvo
