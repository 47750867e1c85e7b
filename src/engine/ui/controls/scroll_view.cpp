/*
 * Dragging writes the content's position directly while OnFrame measures the speed of that
 * movement; once the drag ends, Coast carries the content on at that speed. Range gives both of
 * them the allowed positions and is computed afresh at each use, so a changed size takes effect at
 * once. Position changes go through MoveTo, which holds a locked axis in place. Time is unscaled.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"

namespace nayvo {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 3;
constexpr float kBraking = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 20;

// Canvas units.
constexpr float kMostStretch = 260;
constexpr float kWheelStep = 140;
constexpr float kRestingSpeed = 8;
constexpr float kRestingGap = 0.5f;

}  // namespace

NAYVO_COMPONENT(ScrollView);

ScrollView::ScrollView()
    : PointerHandler({PointerEvent::PotentialDrag, PointerEvent::BeginDrag, PointerEvent::Drag, PointerEvent::EndDrag,
                      PointerEvent::Wheel}) {}

void ScrollView::Load(const Fields& fields) {
  fields.Read("horizontal", horizontal);
  // Without a "vertical" field exactly one axis scrolls.
  vertical = fields.Get("vertical", !horizontal);
  content_ = GetObject().Require<RectTransform>(fields.Get<std::string>("content", "Viewport/Content"));
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  velocity_ = Vec2(0);
}

Rect ScrollView::Range() const {
  const Rect view = RectTransform::AreaOf(*content_->GetObject().Parent());
  const Rect content = content_->Area();
  const Vec2 spare = glm::max(view.Size() - content.Size(), 0.f);
  // At `max` the bottom left corners meet, apart from spare room, which the pivot shares out.
  // Content 1000 high in a viewport 400 high, both with a pivot of 1, gives a max of 600 and a min
  // of 0.
  const Vec2 max = view.min - content.min + spare * content_->Pivot();
  return {max - glm::max(content.Size() - view.Size(), 0.f), max};
}

Vec2 ScrollView::Position() const { return content_->GetObject().LocalPosition(); }

void ScrollView::MoveTo(Vec2 position) {
  const Vec3 now = content_->GetObject().LocalPosition();
  content_->GetObject().SetLocalPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y, now.z});
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
  return Canvas::ToLocal(*content_->GetObject().Parent(), screenPoint);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  return (range.max - Position()) / glm::max(range.Size(), 1.f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect range = Range();
  MoveTo(range.max - range.Size() * position);
  velocity_ = Vec2(0);
}

void ScrollView::OnPointer(PointerEvent event, const PointerData& pointer) {
  const Rect range = Range();
  if (event == PointerEvent::PotentialDrag) {
    velocity_ = Vec2(0);
  } else if (event == PointerEvent::BeginDrag) {
    dragging_ = true;
    // Measured from where the pointer was before this move, so that the move itself is not lost.
    grip_ = Position() - InViewport(pointer.position - pointer.delta);
    lastPosition_ = Position();
  } else if (event == PointerEvent::Drag && dragging_) {
    const Vec2 wanted = InViewport(pointer.position) + grip_;
    const Vec2 beyond = wanted - glm::clamp(wanted, range.min, range.max);
    // The excess is damped towards 260 units without reaching it: a pull of 520 past the end shows
    // as 130.
    MoveTo(wanted - beyond + beyond * kMostStretch / (glm::abs(beyond) + 2 * kMostStretch));
  } else if (event == PointerEvent::EndDrag) {
    dragging_ = false;
  } else if (event == PointerEvent::Wheel) {
    velocity_ = Vec2(0);
    MoveTo(glm::clamp(Position() + Vec2(1, -1) * pointer.wheel * kWheelStep, range.min, range.max));
  }
}

void ScrollView::OnFrame() {
  const float seconds = Clock::UnscaledDelta();
  if (seconds <= 0) return;
  if (dragging_) {
    const Vec2 moved = Position() - std::exchange(lastPosition_, Position());
    // About 37% of the old speed is left after 0.05 seconds, so holding the pointer still before
    // letting go prevents a flick.
    velocity_ = Lerp(moved / seconds, velocity_, std::exp(-kVelocitySmoothing * seconds));
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const Rect range = Range();
  Vec2 position = Position() + velocity_ * seconds;
  for (int axis = 0; axis < 2; ++axis) {
    const float inside = glm::clamp(position[axis], range.min[axis], range.max[axis]);
    // Without speed, 10 units past the end shrink to about 5 in 0.05 seconds; below half a unit
    // the content snaps to the end.
    const float beyond = (position[axis] - inside) * std::exp(-kSpringBack * seconds);
    position[axis] = std::abs(beyond) < kRestingGap ? inside : inside + beyond;
    velocity_[axis] *= std::exp(-(beyond == 0 ? kFriction : kBraking) * seconds);
    if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
  }
  MoveTo(position);
}

}  // namespace nayvo
