#pragma once

#include <string>

#include "framework/ui/base_view.h"
#include "services/ads/ads_manager.h"

namespace nayvo {

/// The base of the popups that hand out what the win window decided to give. They cover the cross-promotion slot.
class RewardPopup : public BaseView {
 public:
  /// An override calls this first.
  void Init(const WindowArgs& args) override;
  void Close() override;

 protected:
  /// How long an announcement stays.
  static constexpr float kAnnounceSeconds = 2;

  /// Binds a button that does nothing while a video or a choice is under way.
  void BindChoice(std::string_view child, Action choose);
  /// By a row's type: "FreeGet" alone for a free item, or else "Sure" now and "noThanks" a little later.
  void ShowOffer(int type);
  void ShowVideoOffer();
  /// Locks the buttons from the video's start, and frees them again unless it pays.
  void PlayVideo(AdsManager::ERewardVideoType placement, Action grant);
  /// Goes home to the decorate screen, which places the piece if there is one. `onArrival` runs just before it opens.
  void GoDecorate(const std::string& furnitureKey, Action onArrival = {});

  bool isClick = false;
};

}  // namespace nayvo
