/*
 * Sets the speed of its director back to 1 on a click, and takes the drag events without acting on
 * them.
 */
#include "framework/cutscene/cutscene_tap_resume.h"

#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(CutsceneTapResume);

CutsceneTapResume::CutsceneTapResume()
    : PointerHandler({PointerEvent::Click, PointerEvent::BeginDrag, PointerEvent::Drag, PointerEvent::EndDrag}) {}

void CutsceneTapResume::Load(const Fields& fields) { fields.Read("targetDirector", targetDirector); }

void CutsceneTapResume::OnPointer(PointerEvent event, const PointerData&) {
  if (event == PointerEvent::Click) Unlock();
}

void CutsceneTapResume::Unlock() {
  // The speed becomes 1 whatever it was before the freeze.
  if (targetDirector) targetDirector->speed = 1;
}

}  // namespace nayvo
