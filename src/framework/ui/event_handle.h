#pragma once

#include <functional>
#include <type_traits>

#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

inline namespace MiniFramework {

/// Binds pointer events from code, one callback for each object and kind. The object's rectangle, or its collider,
/// is what can be pressed.
///
///     EventHandle::Add<EventHandle::Click>(GetObject().Child("Back"), [this] { OnBack(); });
///     EventHandle::Add<EventHandle::Drag>(area, [this](Object&, const PointerData& pointer) { ... });
class EventHandle {
 public:
  /// The kinds whose callback gets the object that carries the binding.
  class EventBase : public Component, public PointerHandler {
   public:
    using CallEff = Signal<>;
    /// Runs before every click's callback.
    static inline CallEff globalCall;

    std::function<void(Object&)> callBack;

    explicit EventBase(PointerEvent event) : PointerHandler({event}) {}
    void OnPointer(PointerEvent event, const PointerData& pointer) override;
  };

  /// The kinds whose callback also gets the pointer.
  class Event2Base : public Component, public PointerHandler {
   public:
    std::function<void(Object&, const PointerData&)> callBack;

    explicit Event2Base(PointerEvent event) : PointerHandler({event}) {}
    void OnPointer(PointerEvent event, const PointerData& pointer) override;
  };

  template <class Base, PointerEvent kEvent>
  struct Kind : Base {
    Kind() : Base(kEvent) {}
  };

  /// Does not run while a Button on the same object is not interactable.
  using Click = Kind<EventBase, PointerEvent::Click>;
  using Down = Kind<EventBase, PointerEvent::Down>;
  using Up = Kind<EventBase, PointerEvent::Up>;
  using Submit = Kind<EventBase, PointerEvent::Submit>;
  using Select = Kind<EventBase, PointerEvent::Select>;
  using Deselect = Kind<EventBase, PointerEvent::Deselect>;
  using PointerDown = Kind<Event2Base, PointerEvent::Down>;
  using PointerUp = Kind<Event2Base, PointerEvent::Up>;
  using Drag = Kind<Event2Base, PointerEvent::Drag>;
  using BeginDrag = Kind<Event2Base, PointerEvent::BeginDrag>;
  using EndDrag = Kind<Event2Base, PointerEvent::EndDrag>;
  using Hover = Kind<Event2Base, PointerEvent::Enter>;
  using ExitHover = Kind<Event2Base, PointerEvent::Exit>;

  /// Replaces an earlier callback of that kind. One that needs none of its kind's arguments may take none.
  template <class T, class Callback>
  static void Add(Object& trs, Callback callback) {
    if constexpr (std::is_invocable_v<Callback>) {
      trs.GetOrAdd<T>().callBack = [callback = std::move(callback)](auto&&...) { callback(); };
    } else {
      trs.GetOrAdd<T>().callBack = std::move(callback);
    }
  }
};

}  // namespace MiniFramework

}  // namespace nayvo
