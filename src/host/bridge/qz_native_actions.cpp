/*
 * Packs typed requests into an action code with one text, and turns the text that comes back into
 * a bool, a size or a consent status. The sending is left to the `CallAction` methods of a derived
 * class, so the order of the parts in a text must stay as the receiver reads it. A rewarded video
 * also leaves its key in `s_lastRewardedVideoKey`, where the messages about that video look it up
 * later.
 */
#include "host/bridge/qz_native_actions.h"

#include <fmt/core.h>

#include "engine/app/frame_loop.h"
#include "engine/core/log.h"
#include "host/qz_engine_helper.h"

namespace nayvo {
namespace {

constexpr int kNoCallbackTag = -1;
constexpr int kNoNetwork = 1;
constexpr int kNoVideoReady = 2;

}  // namespace

void QzNative_Actions::ShowMessageBox(const std::string& titleAndMessage) {
  CallAction_Void_Callback(NativeAction::ShowMessageBox, kNoCallbackTag, titleAndMessage, nullptr);
}

void QzNative_Actions::StartBanner() { CallAction_Void(NativeAction::StartBanner); }

void QzNative_Actions::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  if (!s_started) {
    Log::Error("VkUtils not started, quiting!");
    return FrameLoop::RequestQuit();
  }
  // Size '2' at 0, 50 for the ad "a1" is sent as "2,0,50,0,0,a1,0,0".
  CallAction_Void(NativeAction::ShowBanner, fmt::format("{},{},{},0,0,{},0,0", adSize, x, y, adsId));
}

Vec2 QzNative_Actions::GetBannerRealSize(char adSize) {
  return QzEngineHelper::ParsePositionString(CallAction_Retstr(NativeAction::GetBannerRealSize, {adSize}));
}

// Only the exact text "1" means ready, so the answer "unknown" of a variant without a shell reads
// as false.
bool QzNative_Actions::IsInterstitialReady() { return CallAction_Retstr(NativeAction::IsInterstitialReady) == "1"; }

void QzNative_Actions::FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) {
  CallAction_Void(NativeAction::FirstTimeRating, title + "," + msg + "," + rateUrl);
}

std::string QzNative_Actions::GetChannelName() { return CallAction_Retstr(NativeAction::GetChannelName); }

std::string QzNative_Actions::GetHalvexBIStyleDeviceType() {
  return CallAction_Retstr(NativeAction::GetHalvexBIStyleDeviceType);
}

std::string QzNative_Actions::GetDeviceOSFullname() { return CallAction_Retstr(NativeAction::GetDeviceOSFullname); }

std::string QzNative_Actions::GetDeviceUID() {
  const std::string id = CallAction_Retstr(NativeAction::GetDeviceUID);
  return id.empty() ? CallAction_Retstr(NativeAction::GetDeviceUIDFallback) : id;
}

void QzNative_Actions::AddLocalNotification(const std::string& notifiText, double waitSecond, bool clearAllNotifi,
                                            const std::string& soundFileName) {
  // The flag is written as 1 or 0, and an empty sound keeps its separator: "Hi|1.5|1|".
  CallAction_Void(NativeAction::AddLocalNotification,
                  fmt::format("{}|{}|{:d}|{}", notifiText, waitSecond, clearAllNotifi, soundFileName));
}

bool QzNative_Actions::IsRewardedVideoReady(const std::string& rvLockKey) {
  return CallAction_Retstr(NativeAction::IsRewardedVideoReady, rvLockKey) == "1";
}

void QzNative_Actions::ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) {
  if (CachedChannelName() != "AUDIT" && OnRewardedVideoNotReady) {
    // The network is asked about first, so being offline is reported as 1 and not as 2. Both exits
    // come before the key is stored, which leaves the previous video's key and lock as they were.
    if (!IsNetworkAvailable()) return OnRewardedVideoNotReady(kNoNetwork);
    if (!IsRewardedVideoReady("")) return OnRewardedVideoNotReady(kNoVideoReady);
  }
  s_lastRewardedVideoKey = rvLockKey;
  // The lock is reset before the request goes out, so it cannot wipe out a reward reported for
  // this video.
  if (resetItemLocked) SetRewardItemUnlocked(rvLockKey, false);
  CallAction_Void(NativeAction::ShowRewardedVideo, rvLockKey);
}

void QzNative_Actions::SetGDPRAdsConsent(bool consent) {
  CallAction_Void(NativeAction::SetGDPRAdsConsent, consent ? "1" : "0");
}

GDPRConsentStatus QzNative_Actions::GetGDPRAdsConsent() {
  const std::string answer = CallAction_Retstr(NativeAction::GetGDPRAdsConsent);
  // "10" means no consent, and an answer that is none of these three, even an empty one, counts as
  // consent.
  if (answer == "00" || answer == "01") return GDPRConsentStatus::SDK_NOT_INITIALIZED;
  return answer == "10" ? GDPRConsentStatus::NO_USER_CONSENT : GDPRConsentStatus::HAS_USER_CONSENT;
}

void QzNative_Actions::PlayUIImpactFeedback(int type) {
  CallAction_Void(NativeAction::PlayUIImpactFeedback, std::to_string(type));
}

}  // namespace nayvo
