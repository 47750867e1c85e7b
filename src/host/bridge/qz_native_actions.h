#pragma once

#include "host/bridge/qz_native.h"

namespace nayvo {

/// How each request is written as an action and how its answer is read. The variants add the way to their shell.
class QzNative_Actions : public QzNative {
 public:
  void ShowMessageBox(const std::string& titleAndMessage) override;
  void StartBanner() override;
  /// Quits the game when the bridge has not been started.
  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override;
  Vec2 GetBannerRealSize(char adSize) override;
  bool IsInterstitialReady() override;
  void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) override;
  std::string GetChannelName() override;
  std::string GetHalvexBIStyleDeviceType() override;
  std::string GetDeviceOSFullname() override;
  std::string GetDeviceUID() override;
  void AddLocalNotification(const std::string& notifiText, double waitSecond, bool clearAllNotifi,
                            const std::string& soundFileName) override;
  bool IsRewardedVideoReady(const std::string& rvLockKey) override;
  void ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) override;
  void SetGDPRAdsConsent(bool consent) override;
  GDPRConsentStatus GetGDPRAdsConsent() override;
  void PlayUIImpactFeedback(int type) override;
};

}  // namespace nayvo
