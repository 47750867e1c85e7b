/*
 * Pointer input, a new range and direct calls all end in SetValue. It clamps and redraws each time
 * but emits only when the stored value differs. A press makes the value jump to the pointer's
 * place.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace nayvo {

NAYVO_COMPONENT(Slider);

void Slider::Load(const Fields& fields) {
  fields.Read("value", value_);
  fields.Read("min", min_);
  fields.Read("max", max_);
  fields.Read("vertical", vertical_);
  fields.Read("interactable", interactable);
  fields.Read("fill", fill_);
  fields.Read("handle", handle_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  const float before = std::exchange(value_, glm::clamp(value, min_, max_));
  Show();
  if (value_ != before) onValueChanged.Emit(value_);
}

void Slider::Show() {
  // In a range of 2 to 10 a value of 4 gives 0.25; an empty range gives 0 instead of dividing by
  // zero.
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill_) fill_->fillAmount = share;
  if (!handle_) return;
  const Vec2 anchor = vertical_ ? Vec2(0.5f, share) : Vec2(share, 0.5f);
  handle_->SetAnchors(anchor, anchor);
}

void Slider::OnPointer(PointerEvent, const PointerData& pointer) {
  const Object& track = handle_ ? *handle_->GetObject().Parent() : GetObject();
  const Rect area = RectTransform::AreaOf(track);
  // Sizes count as at least 1 to avoid dividing by zero, and SetValue clamps shares outside 0 to
  // 1.
  const Vec2 shares = (Canvas::ToLocal(track, pointer.position) - area.min) / glm::max(area.Size(), 1.f);
  SetValue(Lerp(min_, max_, vertical_ ? shares.y : shares.x));
}

}  // namespace nayvo
