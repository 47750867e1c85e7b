#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace nayvo {

class Object;
class RectTransform;

/// Where the game asks for ads. It decides whether one may show, turns the shell's events into the callers'
/// callbacks, and reports every outcome. A callback runs at most once, and not after its owner is gone.
class AdsManager {
 public:
  /// The names are those of the tracking events.
  enum class EAdsType { interstitial, rewardedVideo, banner, native, showCross };
  enum class EActionType { Play = 1, Finish, Fail, Click };
  enum class EInterstitialType { EndView = 1, Failed_Retry, Failed_AutoRetry };
  /// The names are the reward keys that the shell is given.
  enum class ERewardVideoType {
    SkinShowView_Vedio = 1,
    Express_Get,
    Result_Claim,
    Data_Result_Claim,
    AppointmentSure,
    Skin_Vedio_Equip,
    Furniture_Vedio_Equip,
    SKIP,
    Tip_Reward,
  };
  enum class ECrossType : int {};
  using RewardCallback = std::function<void(bool rewarded)>;

  static constexpr bool IsOpenCross = true;
  static constexpr bool IsOpenNative = false;
  /// Seconds between interstitials, for a player who has given full consent.
  static constexpr int InterstitialGapTime = 22;

  static inline bool IsPlayingInterstitial = false;
  static inline bool IsPlayingRewardedVideo = false;
  static inline bool CrossVisible = false;

  /// Once, after the native bridge has started.
  static void Init();

  static void ShowBanner();
  static void HideBanner();
  static void RemoveBanner();

  /// Where interstitials are off altogether (the first levels, an audit build, the consent scene) neither callback
  /// runs. When one is only refused this time, `onClose` runs at once.
  static void ShowInterstitial(EInterstitialType from, Action onStart = {}, Action onClose = {}, Owner owner = {});
  static void ResetInterstitialTimer();

  /// False, with a toast and no callback, when no video can be shown. Pass the window that the callbacks use as
  /// `owner`.
  static bool ShowRewardedVideo(ERewardVideoType from, Action onStart, RewardCallback onClose, Owner owner = {});

  /// Lays the cross-promotion over a slot, whose corners are `a`, `b` to its right, and `c` above or below it.
  static void ShowCross(ECrossType type, const RectTransform& slot, const Object& a, const Object& b, const Object& c);
  static void HideCross();

 private:
  static void OnInterstitialStart();
  static void OnInterstitialClose();
  static void OnRewardedVideoStart(const std::string& getFreeLockKey, int rewarded);
  static void OnRewardedVideoClose(const std::string& rvLockKey, int rewarded);
  static void OnAdsClick(int action);

  // Where the latest request of each kind came from.
  static inline EInterstitialType InterstitialType{};
  static inline ERewardVideoType RewardVideoType{};
  static inline ECrossType CrossType{};
};

}  // namespace nayvo
