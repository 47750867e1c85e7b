#pragma once

#include "engine/time/tween.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

/// Darkens and shrinks its object while it is pressed, and can answer a click with a sound and a haptic tick.
class ButtonEffect : public Component, public PointerHandler {
 public:
  enum class ButtonType { None, Voice, Shake, ALL };

  static inline const Color PressColor{0.86f, 0.86f, 0.86f, 1};

  ButtonEffect() : PointerHandler({PointerEvent::Down, PointerEvent::Up, PointerEvent::Click}) {}

  ButtonType type = ButtonType::None;

  /// Swells for a moment.
  void Pulse();
  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override { beginScale_ = GetObject().LocalScale(); }
  void OnEnabled() override { Tint(kWhite); }
  void OnDisabled() override;
  void Tint(Color color);
  Tween ScaleTo(Vec3 scale);

  Vec3 beginScale_{1};
  Tween scaling_;
  bool pressed_ = false;
};

}  // namespace nayvo
