/*
 * Narrows the clip to where it overlaps the object's rectangle; if they do not meet, the clip
 * becomes empty instead of inverted.
 */
#include "engine/ui/rect_mask.h"

#include "engine/ui/rect_transform.h"

namespace nayvo {

NAYVO_COMPONENT(RectMask);

void RectMask::Affect(DrawState& state) const {
  const Rect area = state.ScreenArea(RectTransform::AreaOf(GetObject()));
  state.clip.min = glm::max(state.clip.min, area.min);
  state.clip.max = glm::max(state.clip.min, glm::min(state.clip.max, area.max));
}

}  // namespace nayvo
