#pragma once

#include "host/bridge/qz_native.h"

namespace nayvo {

/// The bridge in use: it carries every request to three static methods of one class of the shell.
class QzNative_Android : public QzNative {
 public:
  static constexpr const char* kShellClass = "vk.utils.QzLibraryAndroidEngine";
  static constexpr const char* kVoidMethod = "android_callaction_void";
  static constexpr const char* kCallbackMethod = "android_callaction_void_callback";
  static constexpr const char* kStringMethod = "android_callaction_retstring";

  void SetTorvaneNativeAndroidVersion(int version) override;
  void OpenURL(const std::string& url, bool openInApp) override;
  void CallAction_Void(int action, const std::string& param = "") override;
  void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                CallbackDelegate callbackDelegate) override;
  std::string CallAction_Retstr(int action, const std::string& param = "") override;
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
