/*
 * Reads a group's alpha and pointer flag from the fields it is loaded with.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(CanvasGroup);

void CanvasGroup::Load(const Fields& fields) {
  fields.Read("alpha", alpha);
  fields.Read("takesPointer", takesPointer);
}

}  // namespace nayvo
