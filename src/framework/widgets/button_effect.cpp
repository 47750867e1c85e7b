/*
 * Turns pointer events into a tint, a short scale tween and optional click feedback. Down and Up
 * set the pressed look, while Click only picks the sound and the haptic tick by type. Scale
 * changes go through ScaleTo, so a new one replaces the one in progress.
 */
#include "framework/widgets/button_effect.h"

#include "engine/scene/fields.h"
#include "engine/scene/motion.h"
#include "engine/ui/image.h"
#include "framework/common.h"
#include "framework/widgets/button_sound_effect.h"

namespace nayvo {
namespace {

constexpr float kSeconds = 0.05f;
constexpr float kPressScale = 0.95f;
constexpr float kPulseScale = 1.1f;

}  // namespace

NAYVO_COMPONENT(ButtonEffect);

void ButtonEffect::Load(const Fields& fields) { fields.Read("type", type, {"None", "Voice", "Shake", "ALL"}); }

// Only the scale is put back here; OnEnabled resets the tint.
void ButtonEffect::OnDisabled() {
  // Hidden under the finger, it never hears the release.
  if (std::exchange(pressed_, false)) ScaleTo(beginScale_);
}

void ButtonEffect::Tint(Color color) {
  for (Image* image : GetObject().GetAllInChildren<Image>()) image->tint = color;
}

Tween ButtonEffect::ScaleTo(Vec3 scale) {
  // Without this, a quick release would leave the press tween and the release tween pulling at the
  // same scale.
  scaling_.Kill();
  return scaling_ = Motion::Scale(GetObject(), scale, kSeconds).OwnedBy(this);
}

void ButtonEffect::Pulse() {
  ScaleTo(Vec3(kPulseScale)).OnComplete([this] { ScaleTo(Vec3(1)); });
}

void ButtonEffect::OnPointer(PointerEvent event, const PointerData&) {
  if (event == PointerEvent::Click) {
    if (type == ButtonType::Voice || type == ButtonType::ALL) ButtonSoundEffect::PlayClick();
    if (type == ButtonType::Shake || type == ButtonType::ALL) Common::PlayUIImpactFeedback(Common::kHapticTap);
    return;
  }
  pressed_ = event == PointerEvent::Down;
  Tint(pressed_ ? PressColor : kWhite);
  // The scale is worked out from the one saved at creation, not the current one, so fast repeated
  // presses do not shrink the button further.
  ScaleTo(pressed_ ? beginScale_ * kPressScale : beginScale_);
}

}  // namespace nayvo
