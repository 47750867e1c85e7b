#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

/// One of the papers of Slap, which the player taps on his turn.
class SlapPaper : public Component, public PointerHandler {
 public:
  SlapPaper() : PointerHandler({PointerEvent::Click}) {}

  /// Its place in the game's list.
  int index = 0;

  /// Lets it be flattened.
  void Play() { animator->SetEnabled(true); }
  void ActiveCollider(bool active);

 private:
  void Load(const Fields& fields) override;
  void OnPointer(PointerEvent event, const PointerData& pointer) override;

  Handle<Animator> animator;
  Handle<BoxCollider> boxCollider;
  /// Shown while it can be tapped.
  Handle<Object> cue;
};

}  // namespace nayvo
