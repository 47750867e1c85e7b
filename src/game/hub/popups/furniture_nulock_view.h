#pragma once

#include "game/hub/popups/reward_popup.h"

namespace nayvo {

/// Announces the piece whose key it is opened with, and then goes to place it in the room.
class FurnitureNulockView : public RewardPopup {
 public:
  void Init(const WindowArgs& args) override;
};

}  // namespace nayvo
