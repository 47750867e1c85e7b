/*
 * Passes requests for ads, rating, notifications and vibration on to the native shell. Showing an
 * ad first checks that ads have not been removed, and the rating and notification prompts each use
 * up a stored key, so they are asked for once. The banner's last position is held in memory only
 * and starts at the bottom.
 */
#include "framework/common.h"

#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "framework/voice.h"
#include "host/bridge/qz_native.h"

namespace nayvo {
namespace {

// How the shell is told a banner's size and place.
constexpr char kBannerSize = '5';
constexpr int kBannerCentre = -2;
constexpr int kBannerTop = -1;
constexpr int kBannerBottom = -2;

Common::AdsPosition s_lastAdPos = Common::AdsPosition::Bottom;

/// True the first time ever that it is asked about the key.
bool TakeOnlyChance(const char* key) {
  if (Preferences::GetInt(key) != 0) return false;
  Preferences::SetInt(key, 1);
  // Saved before the caller shows its prompt, so closing the app while the prompt is open does not
  // bring it back at the next start.
  Preferences::Save();
  return true;
}

}  // namespace

std::string Common::RATE_URL() { return Settings::Text("app.storePage"); }

bool Common::IsAuditPackage() {
  const std::string channel = QzNative::Instance().GetChannelName();
  return channel == "TELECOM" || channel == "AUDIT";
}

void Common::ShowBanner(AdsPosition position) {
  if (IsAdsRemoved()) return;
  s_lastAdPos = position;
  QzNative::Instance().ShowBanner("", kBannerSize, kBannerCentre,
                                  position == AdsPosition::Top ? kBannerTop : kBannerBottom);
}

Common::AdsPosition Common::GetAdsLastPos() { return s_lastAdPos; }
// With ads removed the size is zero, without asking the shell.
Vec2 Common::GetAdsRealSize() { return IsAdsRemoved() ? Vec2(0) : QzNative::Instance().GetBannerRealSize(kBannerSize); }
bool Common::IsAdsReallyVisible() { return QzNative::Instance().IsBannerReallyVisible(); }

void Common::ShowInterstitial() {
  QzNative& native = QzNative::Instance();
  if (!IsAdsRemoved() && native.IsInterstitialReady()) native.ShowInterstitial(InterstitialLocation::Default);
}

bool Common::IsMaxSDKInitialized() {
  return QzNative::Instance().CallAction_Retstr(NativeAction::IsAdSdkInitialized) == "1";
}

// True means that the prompt was requested by this call; it says nothing about whether the player
// rated.
bool Common::ShowFirstTimeRate() {
  if (!TakeOnlyChance("first_rate_show")) return false;
  QzNative::Instance().FirstTimeRating(RATE_TITLE, RATE_MESSAGE, RATE_URL());
  return true;
}

bool Common::RegisterNotification() {
  if (!TakeOnlyChance("register_notification")) return false;
  QzNative::Instance().RegisterNotification();
  return true;
}

void Common::PlayUIImpactFeedback(int kind) {
  if (Voice::GetVibrator()) QzNative::Instance().PlayUIImpactFeedback(kind);
}

}  // namespace nayvo
