/*
 * Step reads the input once per call, finds what is under the pointer and sends events in a fixed
 * order: hover, press, move, release, wheel. The state between calls lives in file-level
 * variables: the current press, the pointer data that handlers receive, the selected object and
 * the hovered chain. Objects are held by handle there, because a handler or the scene may destroy
 * them before the next step.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>

#include "engine/app/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/hit_test.h"

namespace nayvo {
namespace {

using enum PointerEvent;

/// How far, in canvas units, a press may wander before it becomes a drag.
constexpr float kDragThreshold = 16;

/// Where the events of the current press go.
struct Press {
  // The three targets are looked up separately at the press and can differ: a button may take the
  // click while a list above it takes the drag.
  Handle<Object> pressed;
  Handle<Object> clicked;
  Handle<Object> dragged;
  bool dragging = false;
};

Press press;
PointerData pointer;
Handle<Object> selected;
std::vector<Handle<Object>> hovered;

Object* NearestHandling(Object* object, std::initializer_list<PointerEvent> events) {
  for (; object; object = object->Parent()) {
    for (const PointerHandler* handler : PointerHandler::On(*object)) {
      if (std::ranges::any_of(events, [&](PointerEvent event) { return handler->Handles(event); })) return object;
    }
  }
  return nullptr;
}

// One matching event is enough, so an object that handles only Up is still a press target.
Object* PressTarget(Object* hit) { return NearestHandling(hit, {Down, Up, Click}); }
Object* DragTarget(Object* hit) { return NearestHandling(hit, {BeginDrag, Drag, EndDrag}); }

/// Every handler that was running when the event arrived hears it, even if an earlier one hides the object.
void Send(Object* object, PointerEvent event) {
  if (!object) return;
  for (PointerHandler* handler : PointerHandler::On(*object)) {
    // The handlers were collected before the first one ran, so IsAlive is asked each time in case
    // an earlier one destroyed the object.
    if (object->IsAlive() && handler->Handles(event)) Guarded([&] { handler->OnPointer(event, pointer); });
  }
}

void Hover() {
  std::vector<Handle<Object>> under;
  for (Object* object = pointer.hit; object; object = object->Parent()) under.emplace_back(object);
  // The new chain is stored before any handler runs. Only the difference is reported: moving from
  // one button to its sibling sends Exit and Enter to the two, and nothing to their shared parent.
  const std::vector<Handle<Object>> before = std::exchange(hovered, under);
  for (Object* object : before) {
    if (std::count(under.begin(), under.end(), object) == 0) Send(object, Exit);
  }
  for (Object* object : under) {
    if (std::count(before.begin(), before.end(), object) == 0) Send(object, Enter);
  }
}

void SelectObject(Handle<Object> object) {
  if (object.Get() == selected.Get()) return;
  // The new selection is in place before Deselect goes out, so a handler that asks for Selected()
  // already gets the new object.
  Send(std::exchange(selected, object), Deselect);
  Send(selected, Select);
}

void BeginPress() {
  pointer.pressPosition = pointer.position;
  press = {PressTarget(pointer.hit), NearestHandling(pointer.hit, {Click}), DragTarget(pointer.hit)};
  SelectObject(NearestHandling(pointer.hit, {Select, Deselect, Submit}));
  Send(press.pressed, Down);
  Send(press.dragged, PotentialDrag);
}

void Move() {
  if (!press.dragged || pointer.delta == Vec2(0)) return;
  if (!press.dragging) {
    // At a scale factor of 2, the pointer must get 32 pixels away from where it was pressed.
    if (glm::distance(pointer.position, pointer.pressPosition) < kDragThreshold * Canvas::ScaleFactor()) return;
    press.dragging = true;
    // A list that starts to scroll takes the press away from the cell under the finger.
    if (press.pressed.Get() != press.dragged.Get()) {
      press.clicked = nullptr;
      Send(std::exchange(press.pressed, nullptr), Up);
    }
    Send(press.dragged, BeginDrag);
  }
  Send(press.dragged, Drag);
}

void EndPress() {
  const Press ended = std::exchange(press, {});
  // Decided before Up is sent, whose handlers may change the scene. If both sides are null the
  // result is true, but Send ignores a null object.
  const bool isClick = ended.clicked.Get() == NearestHandling(pointer.hit, {Click});
  Send(ended.pressed, Up);
  if (isClick) Send(ended.clicked, Click);
  if (ended.dragging) Send(ended.dragged, EndDrag);
}

}  // namespace

Object* PointerRouter::PressTargetAt(Vec2 screenPoint) {
  Object* hit = HitTest::Any(screenPoint);
  Object* pressed = PressTarget(hit);
  return pressed ? pressed : DragTarget(hit);
}

Object* PointerRouter::Selected() { return selected; }

void PointerRouter::Step() {
  if (Input::WasPressed(Key::Enter)) Send(selected, Submit);
  pointer.position = Input::Position();
  pointer.delta = Input::Delta();
  pointer.wheel = Input::Wheel();
  const bool atRest = pointer.delta == Vec2(0) && pointer.wheel == 0 && !Input::WentDown() && !Input::WentUp();
  // A resting pointer costs no hit test, so an object that moves under it is noticed only at the
  // next input.
  if (atRest) return;

  pointer.hit = HitTest::Any(pointer.position);
  Hover();
  if (Input::WentDown()) BeginPress();
  Move();
  if (Input::WentUp()) EndPress();
  if (pointer.wheel != 0) Send(NearestHandling(pointer.hit, {Wheel}), Wheel);
}

}  // namespace nayvo
