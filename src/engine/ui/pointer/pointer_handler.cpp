/*
 * Keeps the events that a handler answers as bits, one per enum value, and finds an object's
 * handlers by casting its running components.
 */
#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

PointerHandler::PointerHandler(std::initializer_list<PointerEvent> events) {
  // Down is 0 and Click is 2, so {Down, Click} gives binary 101, which is 5.
  for (const PointerEvent event : events) events_ |= 1u << static_cast<int>(event);
}

std::vector<PointerHandler*> PointerHandler::On(const Object& object) {
  std::vector<PointerHandler*> handlers;
  for (const auto& component : object.Components()) {
    auto* handler = component->IsRunning() ? dynamic_cast<PointerHandler*>(component.get()) : nullptr;
    if (handler && handler->IsPressable()) handlers.push_back(handler);
  }
  return handlers;
}

}  // namespace nayvo
