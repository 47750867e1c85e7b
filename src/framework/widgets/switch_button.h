#pragma once

#include <functional>

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"

namespace nayvo {

/// An on and off switch made of three buttons: its two backgrounds and its knob.
class SwitchButton : public Component {
 public:
  /// The knob's anchored x.
  static constexpr float closePos = -2;
  static constexpr float openPos = 31;

  /// Runs when the player flips the switch.
  std::function<void(bool)> OnChange;

  bool Ison() const { return ison_; }
  /// Does not run OnChange.
  void SetIson(bool ison);
  void Click();

 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override;
  void Show();

  Handle<Button> openbg_;
  Handle<Button> closebg_;
  Handle<RectTransform> dot_;
  bool ison_ = false;
};

}  // namespace nayvo
