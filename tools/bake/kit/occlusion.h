#pragma once

#include <optional>

#include "bake/kit/prop.h"

namespace nayvo::bake {

struct OcclusionStyle {
  float reach = 0;  ///< How far away a surface still shades another. 0 takes a fifth of the prop's size.
  float strength = .62f;
  std::optional<float> floor = std::nullopt;  ///< The height of a floor that shades it too.
};

/// Darkens the creases and undersides of a prop and its children. `neighbours` shade it without being part of it.
void BakeOcclusion(Prop& prop, const OcclusionStyle& style = {}, const std::vector<Shape>& neighbours = {});

}  // namespace nayvo::bake
