#pragma once

#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"

namespace nayvo {

/// A button that is on or off. It can show one object while on, and slide a knob between two places.
class Toggle : public Button {
 public:
  /// Runs for every change, also one made by SetIsOn.
  Signal<bool> onValueChanged;
  /// Of the grouped toggles under one parent only one is on, and a click does not turn it off.
  bool grouped = false;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn);

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override { Show(0); }
  void Clicked() override;
  void TurnOffRestOfGroup();
  void Show(float seconds);

  bool isOn_ = false;
  Handle<Object> check_;
  Handle<Object> knob_;
  /// The knob's x while on; while off it is as far to the left.
  float travel_ = 0;
  Tween slide_;
};

}  // namespace nayvo
