#include "util/ui/floating_graphic.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace nayvo {

using enum PointerEvent;

NAYVO_COMPONENT(FloatingGraphic);

FloatingGraphic::FloatingGraphic() : PointerHandler({PotentialDrag, BeginDrag, Drag, EndDrag}) {}

void FloatingGraphic::Load(const Fields& fields) { fields.Read("offset", offset); }

void FloatingGraphic::OnPointer(PointerEvent event, const PointerData& pointer) {
  if (event == PotentialDrag) OnInitializePotentialDrag(pointer);
  if (event == BeginDrag) OnBeginDrag(pointer);
  if (event == Drag) OnDrag(pointer);
  if (event == EndDrag) OnEndDrag(pointer);
}

void FloatingGraphic::OnInitializePotentialDrag(const PointerData& pointer) {
  if (OnPotentialDrag) OnPotentialDrag(pointer);
}

void FloatingGraphic::OnDrag(const PointerData& pointer) {
  Frame().SetAnchoredPosition(Frame().AnchoredPosition() + pointer.delta / Canvas::ScaleFactor());
}

void FloatingGraphic::AdhereEdge() {
  const Object* parent = GetObject().Parent();
  if (!parent || !parent->Get<RectTransform>()) return;
  const Vec2 half = parent->Get<RectTransform>()->Size() * 0.5f;
  const Vec2 place = Frame().AnchoredPosition();
  const bool left = place.x <= 0;
  const bool down = place.y <= 0;
  const Vec2 atSide(left ? offset.x - half.x : offset.z + half.x, place.y);
  const Vec2 atEnd(place.x, down ? offset.w - half.y : offset.y + half.y);
  if (glm::distance(place, atSide) <= glm::distance(place, atEnd)) {
    Start(Move(atSide, left ? OnAdhereLeft : OnAdhereRight));
  } else {
    Start(Move(atEnd, down ? OnAdhereDown : OnAdhereUp));
  }
}

Routine FloatingGraphic::Move(Vec2 target, AdhereCallback callback) {
  co_await NextFrame();
  Frame().SetAnchoredPosition(target);
  if (callback) callback(Frame());
}

}  // namespace nayvo
