/*
 * Draws a button's press and spring, and reports its clicks. Pointer events record the pressed
 * state and when it changed; Depth follows from the time since then, so nothing needs updating per
 * frame, and Affect turns it into a scale.
 */
#include "engine/ui/controls/button.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace nayvo {
namespace {

constexpr float kPressSeconds = 0.07f;
constexpr float kSpringSeconds = 0.6f;
constexpr float kSpringDamping = 7;
constexpr float kSpringRadiansPerSecond = 26;
/// It flattens more than it narrows, like jelly.
const Vec3 kSquash(0.6f, 1.3f, 0);
const Color kDimmed(0.86f, 0.8f, 0.88f, 1);

}  // namespace

NAYVO_COMPONENT(Button);

void Button::Load(const Fields& fields) {
  fields.Read("interactable", interactable);
  fields.Read("give", give_);
}

float Button::Depth() const {
  const auto age = static_cast<float>(Clock::UnscaledTime() - changedAt_);
  if (pressed_) return Lerp(depthAtChange_, 1.f, Eased(Ease::OutQuad, age / kPressSeconds));
  if (age > kSpringSeconds) return 0;
  // A damped swing: at the cut-off after 0.6 seconds about 1.5% of it is left.
  return depthAtChange_ * std::exp(-kSpringDamping * age) * std::cos(kSpringRadiansPerSecond * age);
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  // Even the quickest tap gets the whole spring.
  depthAtChange_ = pressed ? Depth() : 1;
  // Changed only now, since Depth above reads the old time and state.
  changedAt_ = Clock::UnscaledTime();
  pressed_ = pressed;
}

void Button::OnDisabled() {
  // Otherwise the button could come back still pressed.
  pressed_ = false;
  depthAtChange_ = 0;
}

void Button::Affect(DrawState& state) const {
  if (!interactable) state.tint *= kDimmed;
  // With the default give, a full press scales it to 0.964 by 0.922.
  state.toScreen *= Transform{.scale = 1.f - kSquash * give_ * Depth()}.Matrix();
}

void Button::OnPointer(PointerEvent event, const PointerData&) {
  // Any event other than Down releases it.
  SetPressed(interactable && event == PointerEvent::Down);
  if (interactable && event == PointerEvent::Click) Clicked();
}

}  // namespace nayvo
