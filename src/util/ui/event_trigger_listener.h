#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

/// Turns the pointer's events on an object into signals.
class EventTriggerListener : public Component, public PointerHandler {
 public:
  using VoidDelegate1 = std::function<void(Object&, const PointerData&)>;
  using Event = Signal<Object&, const PointerData&>;

  EventTriggerListener();

  /// The object's listener, which is added if need be.
  static EventTriggerListener& Get(Object& go) { return go.GetOrAdd<EventTriggerListener>(); }
  static void Remove(const Object& go);
  static void Remove(const Component& graphic) { Remove(graphic.GetObject()); }

  Event OnClick;
  Event OnDown;
  Event OnUp;
  Event OnEnter;
  Event OnExit;
  Event OnInitializePotentialDragging;
  Event OnBeginDragging;
  Event OnDragging;
  Event OnEndDragging;
  /// Follows `OnClick`.
  Signal<> OnEngineClick;

  /// Replaces all that listens to `OnDown` and `OnUp`.
  void SetCommonClick(VoidDelegate1 onPointDown, VoidDelegate1 onPointUp);

  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 protected:
  virtual void OnPointerClick(const PointerData& pointer);
  virtual void OnPointerDown(const PointerData& pointer) { OnDown.Emit(GetObject(), pointer); }
  virtual void OnPointerUp(const PointerData& pointer) { OnUp.Emit(GetObject(), pointer); }
  virtual void OnPointerEnter(const PointerData& pointer) { OnEnter.Emit(GetObject(), pointer); }
  virtual void OnPointerExit(const PointerData& pointer) { OnExit.Emit(GetObject(), pointer); }
  virtual void OnInitializePotentialDrag(const PointerData& pointer) {
    OnInitializePotentialDragging.Emit(GetObject(), pointer);
  }
  virtual void OnBeginDrag(const PointerData& pointer) { OnBeginDragging.Emit(GetObject(), pointer); }
  virtual void OnDrag(const PointerData& pointer) { OnDragging.Emit(GetObject(), pointer); }
  virtual void OnEndDrag(const PointerData& pointer) { OnEndDragging.Emit(GetObject(), pointer); }
};

}  // namespace nayvo
