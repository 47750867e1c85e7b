#pragma once

#include "engine/ui/draw/draw_list.h"

namespace nayvo {

/// Draws the list over the framebuffer that is bound, whose size is the screen's times `stretch`.
///
/// A material's own shader gets the attributes of DrawList::Vertex at locations 0 to 2 and the screen's size as
/// `uScreen`, and writes a premultiplied colour.
void PaintUi(const DrawList& list, Vec2 stretch = Vec2(1));

}  // namespace nayvo
