#pragma once

#include "game/hub/popups/reward_popup.h"

namespace nayvo {

/// Shows her in the outfit that she has just been given, for a moment.
class SkinNulockView : public RewardPopup {
 public:
  void Init(const WindowArgs& args) override;
  void Close() override;

 private:
  void OnCreated() override;
};

}  // namespace nayvo
