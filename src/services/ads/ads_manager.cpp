/*
 * Decides whether an ad may show and links each request to the shell's later events. A request
 * stores its origin and callbacks in file-wide slots, then asks the shell for the ad. The start,
 * close and click handlers that Init registers read those slots to report the step and run the
 * callbacks. Since there is one slot of each kind, the handlers serve the latest request. The
 * playing flags keep an interstitial from being requested over another full-screen ad.
 */
#include "services/ads/ads_manager.h"

#include "data/define.h"
#include "data/save/user_data.h"
#include "engine/io/device.h"
#include "engine/time/clock.h"
#include "framework/common.h"
#include "framework/ui/message_box.h"
#include "host/bridge/qz_native.h"
#include "services/ads/ad_report.h"
#include "services/consent/gdpr.h"

namespace nayvo {
namespace {

using enum AdsManager::EAdsType;
using enum AdsManager::EActionType;
using Reason = QuillmoorHelper::AdsFailReason;

// Compared with the highest unlocked level: 1002 still keeps interstitials off, 1003 lets them
// through. Define::isFirstInter lifts this limit.
constexpr int kFirstLevelWithInterstitials = 1003;
constexpr const char* kOfflineText = "1014";
constexpr const char* kNotReadyText = "1012";

/// By `ERewardVideoType`.
constexpr const char* kRewardKeys[] = {"",
                                       "SkinShowView_Vedio",
                                       "Express_Get",
                                       "Result_Claim",
                                       "Data_Result_Claim",
                                       "AppointmentSure",
                                       "Skin_Vedio_Equip",
                                       "Furniture_Vedio_Equip",
                                       "SKIP",
                                       "Tip_Reward"};

/// What the shell says was clicked.
enum ClickCode { kBannerClick = 1, kInterstitialClick, kVideoClick, kCrossClick };
// Banners have no request type to report, so their clicks carry this fixed origin.
constexpr int kBannerOrigin = 1;

/// A callback that waits for an event of the shell.
template <class... Args>
struct Pending {
  Owner owner;
  std::function<void(Args...)> callback;

  /// Empties the slot first, because the callback may ask for the next ad.
  void Run(Args... args) {
    const auto taken = std::exchange(callback, nullptr);
    // A callback whose owner has gone is dropped without a word, and it has left the slot all the
    // same.
    if (taken && !owner.IsStale()) Guarded([&] { taken(args...); });
  }
};

Pending<> InterstitialStartHandle;
Pending<> InterstitialCloseHandle;
Pending<> RewardedVideoStartHandle;
Pending<bool> RewardedVideoCloseHandle;
double LastInterstitialTime = 0;

bool AreInterstitialsOff() {
  const bool tooEarly = !Define::isFirstInter && UserData::Single().maxUnlockLevel() < kFirstLevelWithInterstitials;
  return Define::isNoads || tooEarly || Common::IsAdsRemoved() || Gdpr::IsSceneActive();
}

// The first obstacle found is the one reported, so an offline device counts as a network failure
// even during the cooldown.
Reason WhyNoInterstitial() {
  const auto refuse = [](Reason reason, const char* words) {
    LogAd(fmt::format("插屏广告播放失败—{}", words));
    return reason;
  };
  if (!Device::IsOnline()) return refuse(Reason::NetworkNotReachable, "网络未连接");
  // The end of the gap is included: after an ad at second 100, a request at 122 is still cooling
  // down and one at 122.5 is not. It only counts where ChartBoostHasCD is true.
  const bool coolingDown = Clock::Wall() - LastInterstitialTime <= AdsManager::InterstitialGapTime;
  if (Gdpr::ChartBoostHasCD() && coolingDown) return refuse(Reason::Cooldown, "广告太频繁");
  return QzNative::Instance().IsInterstitialReady() ? Reason::None : refuse(Reason::NotReady, "广告未缓存成功");
}

template <class Origin>
void ReportClick(const char* words, AdsManager::EAdsType type, Origin origin) {
  LogAd(words);
  ReportAd(type, Click, origin);
}

}  // namespace

void AdsManager::Init() {
  // The gap is counted from startup too, as if an interstitial had just been shown.
  ResetInterstitialTimer();
  QzNative& bridge = QzNative::Instance();
  bridge.OnInterstitialStart.Add({}, OnInterstitialStart);
  bridge.OnInterstitialClose.Add({}, OnInterstitialClose);
  bridge.OnRewardedVideoStart.Add({}, OnRewardedVideoStart);
  bridge.OnRewardedVideoClose.Add({}, OnRewardedVideoClose);
  bridge.OnAdsClick.Add({}, OnAdsClick);
  if (!Common::IsAdsRemoved()) bridge.StartBanner();
}

void AdsManager::ShowBanner() { Common::ShowBanner(Common::AdsPosition::Bottom); }
void AdsManager::HideBanner() { QzNative::Instance().HideBanner(); }
void AdsManager::RemoveBanner() { QzNative::Instance().RemoveBanner(); }
void AdsManager::ResetInterstitialTimer() { LastInterstitialTime = Clock::Wall(); }

void AdsManager::ShowInterstitial(EInterstitialType from, Action onStart, Action onClose, Owner owner) {
  if (AreInterstitialsOff()) return;
  // Wrapped before the checks below, so that each refusal runs it through the same owner test,
  // before this method returns.
  Pending<> close{owner, std::move(onClose)};
  if (IsPlayingInterstitial || IsPlayingRewardedVideo) {
    LogAd("插屏广告播放失败-插屏广告或激励视频广告播放中");
    return close.Run();
  }
  // The shell's start, close and click events do not say where the request came from, so the
  // handlers take it from here.
  InterstitialType = from;
  QuillmoorHelper::SetAdsGameState();
  if (const Reason reason = WhyNoInterstitial(); reason != Reason::None) {
    ReportAd(interstitial, Fail, from, reason);
    return close.Run();
  }
  InterstitialStartHandle = {owner, std::move(onStart)};
  InterstitialCloseHandle = std::move(close);
  // Reset here, at the start and again at the close, so the gap before the next ad is measured
  // from the end of this one.
  ResetInterstitialTimer();
  LogAd("插屏广告播放成功");
  Common::ShowInterstitial();
}

void AdsManager::OnInterstitialStart() {
  ReportAd(interstitial, Play, InterstitialType);
  InterstitialStartHandle.Run();
  ResetInterstitialTimer();
  IsPlayingInterstitial = true;
}

void AdsManager::OnInterstitialClose() {
  ReportAd(interstitial, Finish, InterstitialType);
  InterstitialCloseHandle.Run();
  ResetInterstitialTimer();
  IsPlayingInterstitial = false;
}

bool AdsManager::ShowRewardedVideo(ERewardVideoType from, Action onStart, RewardCallback onClose, Owner owner) {
  if (Define::isNoads) {
    // With ads switched off the reward is granted on the spot: onStart does not run and nothing is
    // reported.
    if (onClose) onClose(true);
    return true;
  }
  RewardVideoType = from;
  RewardedVideoStartHandle = {owner, std::move(onStart)};
  RewardedVideoCloseHandle = {owner, std::move(onClose)};
  QuillmoorHelper::SetAdsGameState();

  const bool online = Device::IsOnline();
  // The bridge is asked only when online, and the same flag then chooses both the toast and the
  // reported reason.
  if (!online || !QzNative::Instance().IsRewardedVideoReady("")) {
    MessageBox::Create(Common::GetString(online ? kNotReadyText : kOfflineText));
    ReportAd(rewardedVideo, Fail, from, online ? Reason::NotReady : Reason::NetworkNotReachable);
    return false;
  }
  QzNative::Instance().ShowRewardedVideo(kRewardKeys[static_cast<int>(from)], true);
  return true;
}

void AdsManager::OnRewardedVideoStart(const std::string&, int) {
  IsPlayingRewardedVideo = true;
  LogAd("开始播放激励视频");
  ReportAd(rewardedVideo, Play, RewardVideoType);
  RewardedVideoStartHandle.Run();
}

void AdsManager::OnRewardedVideoClose(const std::string& rvLockKey, int) {
  // Cleared before the callback runs, because ShowInterstitial refuses while it is set and the
  // callback may want the next ad.
  IsPlayingRewardedVideo = false;
  // The bridge decides by key whether the reward was earned; the event's number is ignored.
  // Leaving early gives false: Fail with UserCancel is reported, the watch count stays, and the
  // callback still runs with false.
  const bool rewarded = QzNative::Instance().IsRewardItemUnlocked(rvLockKey);
  ReportAd(rewardedVideo, rewarded ? Finish : Fail, RewardVideoType, rewarded ? Reason::None : Reason::UserCancel);
  // Counted before the callback, which can then read the new total.
  if (rewarded) UserData::Single().SetWatchReward(UserData::Single().watchReward() + 1);
  RewardedVideoCloseHandle.Run(rewarded);
  LogAd("激励视频播放完毕");
}

void AdsManager::OnAdsClick(int action) {
  if (action == kBannerClick) ReportClick("点击Banner广告", banner, kBannerOrigin);
  if (action == kInterstitialClick) ReportClick("点击插屏广告", interstitial, InterstitialType);
  if (action == kVideoClick) ReportClick("点击激励视频广告", rewardedVideo, RewardVideoType);
  if (action == kCrossClick) ReportClick("点击交叉推广", showCross, CrossType);
}

}  // namespace nayvo
