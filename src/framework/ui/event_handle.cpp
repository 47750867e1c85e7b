#include "framework/ui/event_handle.h"

#include "engine/ui/controls/button.h"

namespace nayvo {

void EventHandle::EventBase::OnPointer(PointerEvent event, const PointerData&) {
  if (event == PointerEvent::Click) {
    const auto* button = GetObject().Get<Button>();
    if (button && !button->interactable) return;
    globalCall.Emit();
  }
  // A copy runs, because the callback may bind another in its place.
  if (const auto call = callBack) call(GetObject());
}

void EventHandle::Event2Base::OnPointer(PointerEvent, const PointerData& pointer) {
  if (const auto call = callBack) call(GetObject(), pointer);
}

}  // namespace nayvo
