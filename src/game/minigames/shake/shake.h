#pragma once

#include "framework/map_base.h"

namespace nayvo {

/// She and the player take turns to shake a fizzy drink, and whoever pops it gets soaked. Either end is a win.
/// The rules are in ShakeGameCtrl.
class Shake : public MapBase {
 public:
  static inline Handle<Object> shakeCamera;

  void OnStart() override;

 private:
  void OnCreated() override;
};

}  // namespace nayvo
