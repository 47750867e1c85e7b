#pragma once

#include "game/hub/popups/reward_popup.h"

namespace nayvo {

/// Offers the outfit whose id it is opened with, over the win window.
class SkinShowView : public RewardPopup {
 public:
  void Init(const WindowArgs& args) override;
  void Close() override;

 private:
  void OnCreated() override;
  void OnSure();
  void OnFreeGet();
  void OnNoThanks();
  void ReportAndClose();
  void Grant();

  int skinId_ = 0;
};

}  // namespace nayvo
