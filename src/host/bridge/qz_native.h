#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "host/bridge/native_action.h"

namespace nayvo {

enum class InterstitialLocation { Default, Startup, HomeScreen, LevelComplete };
enum class GDPRConsentStatus { SDK_NOT_INITIALIZED, HAS_USER_CONSENT, NO_USER_CONSENT };

inline namespace TORVANE {

/// The one way to the device's shell. A request is an action code with a text, and is answered at once.
/// What the shell has to say by itself arrives later, at `Native_Callback`.
class QzNative {
 public:
  /// Takes the reward key of the latest video and the tag of the message.
  using RewardedVideoCallbackDelegate = std::function<void(const std::string& getFreeLockKey, int rewarded)>;
  using CallbackDelegate = std::function<void(int tag, const std::string& value)>;

  static QzNative& Instance();
  virtual ~QzNative() = default;

  Signal<> OnRealNameAuthenticationSuceess;
  Signal<> OnRealNameAuthenticationUIClose;
  Signal<> OnInterstitialStart;
  Signal<> OnInterstitialClose;
  Signal<int> OnAdsClick;
  Signal<const std::string&, int> OnRewardedVideoStart;
  Signal<const std::string&, int> OnRewardedVideoClose;
  Action OnInterstitialFail;
  Action OnBannerShow;
  Action OnBannerHide;
  Action OnFeedListShow;
  Action OnFeedListHide;
  Action OnShowGDPRDialog;
  RewardedVideoCallbackDelegate OnRewardedVideoReward;
  /// When set, it is called instead of asking for a video that cannot play: 1 for no network, 2 for none ready.
  std::function<void(int)> OnRewardedVideoNotReady;

  virtual void Start(const std::string& packageName);
  virtual void SetTorvaneNativeAndroidVersion(int version) = 0;
  /// True from the install until `Start` runs for the second time.
  virtual bool IsFirstRunAfterInstall();
  virtual void OpenURL(const std::string& url, bool openInApp);

  virtual void CallAction_Void(int action, const std::string& param = "") = 0;
  virtual void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                        CallbackDelegate callbackDelegate) = 0;
  virtual std::string CallAction_Retstr(int action, const std::string& param = "") = 0;

  /// Calls the named method on every active object that has it.
  virtual void Broadcast(const std::string& funcName, const std::string& param);
  /// Takes one message of the shell. A malformed one changes nothing.
  virtual void Native_Callback(const std::string& param);
  /// False for an action that the bridge does not know.
  virtual bool HandleActionCallback(int tag, const std::string& value, int action);
  virtual void ShowMessageBox(const std::string& /*titleAndMessage*/) {}

  virtual void StartBanner() = 0;
  virtual void ShowBanner(const std::string& adsId, char adSize, int x, int y) = 0;
  virtual void HideBanner();
  virtual void RemoveBanner();
  virtual bool IsBannerVisible();
  virtual bool IsBannerReallyVisible();
  virtual Vec2 GetBannerRealSize(char adSize) = 0;
  virtual bool IsInterstitialReady() { return true; }
  virtual void ShowInterstitial(InterstitialLocation location);
  virtual void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) = 0;

  virtual bool IsIPad() { return false; }
  virtual float getIOSDisplayScaleTimes() { return 1; }
  virtual std::string GetChannelName() = 0;
  virtual std::string GetHalvexBIStyleDeviceType() { return ""; }
  virtual std::string GetDeviceOSFullname() = 0;
  virtual std::string GetDeviceUID();
  /// Asks the shell only until it has given a name.
  const std::string& CachedChannelName();

  virtual void RegisterNotification();
  virtual void ClearAllLocalNotifications();
  /// Schedules a week of reminders to come back. A text may hold variants joined by "|||".
  virtual void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                           const std::string& day468Msg);
  virtual void AddLocalNotification(const std::string& notifiText, double waitSecond, bool clearAllNotifi,
                                    const std::string& soundFileName) = 0;

  virtual bool IsRewardedVideoReady(const std::string& rvLockKey) = 0;
  /// Whether the video paid is told by `IsRewardItemUnlocked` once it has closed.
  virtual void ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) = 0;
  virtual bool IsRewardItemUnlocked(const std::string& rvLockKey);
  virtual void SetRewardItemUnlocked(const std::string& rvLockKey, bool value);

  virtual bool IsNetworkAvailable();
  virtual bool IsWifiNetworkAvailable();
  virtual void SetGDPRAdsConsent(bool /*consent*/) {}
  virtual GDPRConsentStatus GetGDPRAdsConsent() { return GDPRConsentStatus::HAS_USER_CONSENT; }
  virtual void PlayUIImpactFeedback(int /*type*/) {}

 protected:
  bool s_started = false;
  std::string s_lastRewardedVideoKey;
  /// Gets the messages that `HandleActionCallback` does not know.
  CallbackDelegate last_callback_delegate;

 private:
  static std::string getRandomString(const std::string& variants);
  bool HandleFullScreenAd(int tag, int action);

  std::string _mCachedChannelName;
  std::map<std::string, bool> s_rewardItemUnlockedMap;
};

}  // namespace TORVANE

}  // namespace nayvo
