/*
 * SetIsOn stores the state, turns off the rest of the group, updates the visuals and emits last,
 * so the others have switched off before this toggle's listeners run.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/fields.h"
#include "engine/scene/motion.h"

namespace nayvo {
namespace {

constexpr float kSlideSeconds = 0.22f;

}  // namespace

NAYVO_COMPONENT(Toggle);

void Toggle::Load(const Fields& fields) {
  Button::Load(fields);
  fields.Read("on", isOn_);
  fields.Read("grouped", grouped);
  fields.Read("check", check_);
  fields.Read("knob", knob_);
  fields.Read("travel", travel_);
}

void Toggle::SetIsOn(bool isOn) {
  if (std::exchange(isOn_, isOn) == isOn) return;
  if (isOn && grouped) TurnOffRestOfGroup();
  Show(kSlideSeconds);
  onValueChanged.Emit(isOn);
}

void Toggle::Clicked() {
  // A grouped toggle asks for on at each click, which SetIsOn ignores if it is on already;
  // Button::Clicked runs either way.
  SetIsOn(grouped || !isOn_);
  Button::Clicked();
}

void Toggle::TurnOffRestOfGroup() {
  // Loops over a copy, because listeners of the others could change the children meanwhile.
  for (Object* sibling : std::vector(GetObject().Parent()->Children())) {
    auto* other = sibling->Get<Toggle>();
    if (other && other != this && other->grouped) other->SetIsOn(false);
  }
}

void Toggle::Show(float seconds) {
  if (check_) check_->SetActive(isOn_);
  if (!knob_) return;
  // An older slide would keep pulling the knob to its former place.
  slide_.Kill();
  const Vec3 place(isOn_ ? travel_ : -travel_, knob_->LocalPosition().y, 0);
  if (seconds > 0) {
    slide_ = Motion::MoveLocal(*knob_, place, seconds).SetEase(Ease::OutBack).IgnoreTimeScale();
  } else {
    knob_->SetLocalPosition(place);
  }
}

}  // namespace nayvo
