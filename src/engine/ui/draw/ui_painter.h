#pragma once

#include "engine/ui/draw/draw_list.h"

namespace nayvo {

/// Draws the list over the framebuffer that is bound, which has the screen's size.
///
/// A material's own shader gets the attributes of DrawList::Vertex at locations 0 to 2 and the screen's size as
/// `uScreen`, and writes a premultiplied colour.
void PaintUi(const DrawList& list);

}  // namespace nayvo
