#pragma once

#include "game/hub/popups/reward_popup.h"

namespace nayvo {

/// The tip jar, which stands in for a delivery: a pot of gold that grows at every opening, claimed by a video.
class TipRewardView : public RewardPopup {
 public:
  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void OnSure();
  void Pay();
  void Leave();
};

}  // namespace nayvo
