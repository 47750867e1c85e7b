#pragma once

#include "engine/ui/ui_element.h"

namespace nayvo {

/// Decoration in motion: an entrance each time the object is shown, and an endless idle movement.
/// It changes only how things are drawn, so it never fights the game's own tweens or moves a press's target.
class Flourish : public UiElement {
 public:
  /// Plays the entrance again.
  void Restart();

  void Affect(DrawState& state) const override;

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override { Restart(); }

  // The entrance: from this scale, this offset and, when fading, from nothing.
  float pop_ = 1;
  Vec2 slide_{0};
  bool fade_ = false;
  float delay_ = 0;
  float seconds_ = 0.35f;

  // The idle movement: how far the scale, position and angle swing, and the degrees a second that it turns.
  float pulse_ = 0;
  Vec2 bob_{0};
  float sway_ = 0;
  float period_ = 1.2f;
  float spin_ = 0;

  double shownAt_ = 0;
};

}  // namespace nayvo
