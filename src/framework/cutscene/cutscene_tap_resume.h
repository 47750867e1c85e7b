#pragma once

#include "engine/cutscene/director.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

/// A tap on this lets a frozen cut-scene play on. It takes drags too, so that they reach nothing behind it.
class CutsceneTapResume : public Component, public PointerHandler {
 public:
  CutsceneTapResume();

  Handle<Director> targetDirector;

  void Unlock();
  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 private:
  void Load(const Fields& fields) override;
};

}  // namespace nayvo
