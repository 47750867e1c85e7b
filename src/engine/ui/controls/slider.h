#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

/// A value in a range, shown by how full an image is and by a handle that travels across its parent.
/// It is a gauge, which the pointer passes through, unless it is made interactable.
class Slider : public Component, public PointerHandler {
 public:
  Slider() : PointerHandler({PointerEvent::Down, PointerEvent::Drag}) {}

  Signal<float> onValueChanged;
  bool interactable = false;

  float Value() const { return value_; }
  /// Clamps to the range.
  void SetValue(float value);
  void SetRange(float min, float max);

  bool IsPressable() const override { return interactable; }
  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override { SetValue(value_); }
  void Show();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool vertical_ = false;
  Handle<Image> fill_;
  Handle<RectTransform> handle_;
};

}  // namespace nayvo
