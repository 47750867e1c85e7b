#pragma once

#include <vector>

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/sprite.h"

/// The triangles that show a sprite in a rectangle.
namespace nayvo::ImageShapes {

/// Stretches the middle and keeps the borders, which shrink together where they would overlap.
std::vector<Corner> Sliced(const Sprite& sprite, const Rect& area);
/// The part of the whole picture from its bottom left up to those shares of its width and height.
std::vector<Corner> Cropped(const Rect& area, Vec2 shares);
/// That share of a turn of the whole picture, clockwise from the top.
std::vector<Corner> Wedge(const Rect& area, float share);

}  // namespace nayvo::ImageShapes
