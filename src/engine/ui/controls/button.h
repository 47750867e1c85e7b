#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/ui_element.h"

namespace nayvo {

/// Gives way under a press, springs back, and reports clicks. The spring is only drawn: the object's scale stays.
class Button : public UiElement, public PointerHandler {
 public:
  Button() : PointerHandler({PointerEvent::Down, PointerEvent::Up, PointerEvent::Click}) {}

  Signal<> onClick;
  /// While false it is dimmed and does not answer, but still stops presses from going through.
  bool interactable = true;

  void Affect(DrawState& state) const override;
  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 protected:
  void Load(const Fields& fields) override;
  void OnDisabled() override;
  virtual void Clicked() { onClick.Emit(); }

 private:
  void SetPressed(bool pressed);
  /// 0 at rest and 1 when fully pressed; below 0 as it overshoots.
  float Depth() const;

  /// The share of its size that it loses under a press.
  float give_ = 0.06f;
  bool pressed_ = false;
  float depthAtChange_ = 0;
  double changedAt_ = 0;
};

}  // namespace nayvo
