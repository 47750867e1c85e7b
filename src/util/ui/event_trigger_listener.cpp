#include "util/ui/event_trigger_listener.h"

namespace nayvo {

using enum PointerEvent;

NAYVO_COMPONENT(EventTriggerListener);

EventTriggerListener::EventTriggerListener()
    : PointerHandler({Click, Down, Up, Enter, Exit, PotentialDrag, BeginDrag, Drag, EndDrag}) {}

void EventTriggerListener::Remove(const Object& go) {
  if (auto* listener = go.Get<EventTriggerListener>()) listener->Destroy();
}

void EventTriggerListener::SetCommonClick(VoidDelegate1 onPointDown, VoidDelegate1 onPointUp) {
  OnDown.Clear();
  OnUp.Clear();
  if (onPointDown) OnDown.Add({}, std::move(onPointDown));
  if (onPointUp) OnUp.Add({}, std::move(onPointUp));
}

void EventTriggerListener::OnPointer(PointerEvent event, const PointerData& pointer) {
  switch (event) {
    case Click: return OnPointerClick(pointer);
    case Down: return OnPointerDown(pointer);
    case Up: return OnPointerUp(pointer);
    case Enter: return OnPointerEnter(pointer);
    case Exit: return OnPointerExit(pointer);
    case PotentialDrag: return OnInitializePotentialDrag(pointer);
    case BeginDrag: return OnBeginDrag(pointer);
    case Drag: return OnDrag(pointer);
    case EndDrag: return OnEndDrag(pointer);
    default: return;
  }
}

void EventTriggerListener::OnPointerClick(const PointerData& pointer) {
  OnClick.Emit(GetObject(), pointer);
  OnEngineClick.Emit();
}

}  // namespace nayvo
