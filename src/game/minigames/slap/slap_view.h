#pragma once

#include "game/minigames/trees/dialog_hud.h"

namespace nayvo {

/// The HUD of Slap.
class SlapView : public DialogHud {
 public:
  static inline Handle<SlapView> Instance;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
};

}  // namespace nayvo
