#pragma once

#include "engine/ui/ui_element.h"

namespace nayvo {

/// Keeps what is below its object from being seen or pressed outside the object's rectangle.
class RectMask : public UiElement {
 public:
  void Affect(DrawState& state) const override;
};

}  // namespace nayvo
