#pragma once

#include "engine/ui/ui_element.h"

namespace nayvo {

/// Fades its object and all below it together, and can hide them from the pointer.
class CanvasGroup : public UiElement {
 public:
  float alpha = 1;
  bool takesPointer = true;

  void Affect(DrawState& state) const override { state.tint.a *= Clamp01(alpha); }

 private:
  void Load(const Fields& fields) override;
};

}  // namespace nayvo
