#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_element.h"

namespace nayvo {

/// Something visible that fills its object's rectangle.
class Graphic : public UiElement {
 public:
  Color color = kWhite;
  /// Multiplies the colour, so that passing feedback need not touch what the template chose.
  Color tint = kWhite;
  /// Stops presses from reaching what is behind it. An object that handles the pointer does so anyway.
  bool blocks = false;

  Rect Area() const { return RectTransform::AreaOf(GetObject()); }

 protected:
  void Load(const Fields& fields) override;
};

}  // namespace nayvo
