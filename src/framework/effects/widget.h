#pragma once

#include "engine/scene/component.h"

namespace nayvo::Widget {

/// Ends a spawned effect when its time is up. The time only runs while the object is shown.
class Effect : public Component {
 public:
  float duration = 60;
  /// Parks the object in the pool instead of destroying it.
  bool isRecovery = false;

 private:
  void OnFrame() override;
};

}  // namespace nayvo::Widget
