#pragma once

#include <initializer_list>

#include "engine/scene/object.h"

namespace nayvo {

/// Each event goes to the nearest object that handles it, starting from the one under the pointer and going up.
enum class PointerEvent {
  Down,
  /// Goes to the object that was pressed, wherever the pointer is by then.
  Up,
  /// Pressed and released on the same object, and not dragged by anything else in between.
  Click,
  /// At the press, to the object that a drag would go to.
  PotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  /// These two go to every object on the way up.
  Enter,
  Exit,
  Wheel,
  /// The last object that was pressed is the selected one; the enter key submits it.
  Select,
  Deselect,
  Submit,
};

/// The pointer as an event finds it, in screen pixels.
struct PointerData {
  Vec2 position{0};
  /// The move since the last frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// Notches; positive is away from the player.
  float wheel = 0;
  /// What is under the pointer.
  Handle<Object> hit;
};

/// A second base class for components that answer the pointer. It makes the object's rectangle, or its collider,
/// something that can be pressed.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  bool Handles(PointerEvent event) const { return events_ >> static_cast<int>(event) & 1; }
  /// While false, the pointer takes no notice of this handler.
  virtual bool IsPressable() const { return true; }
  virtual void OnPointer(PointerEvent event, const PointerData& pointer) = 0;

  /// The running, pressable handlers on an object.
  static std::vector<PointerHandler*> On(const Object& object);

 protected:
  explicit PointerHandler(std::initializer_list<PointerEvent> events);

 private:
  unsigned events_ = 0;
};

}  // namespace nayvo
