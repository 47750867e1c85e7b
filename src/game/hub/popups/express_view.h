#pragma once

#include "game/hub/popups/reward_popup.h"

namespace nayvo {

/// The delivery van: offers the piece of furniture whose key it is opened with.
class ExpressView : public RewardPopup {
 public:
  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void OnSure();
  void OnFreeGet();
  void Grant();

  std::string key_;
};

}  // namespace nayvo
