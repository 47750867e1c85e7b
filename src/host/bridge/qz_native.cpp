/*
 * Gives the game one interface to the device and the native shell. Banner, interstitial and
 * notification requests go out as action codes, and a yes or no comes back as the text "Y", while
 * links, device state and the first-run flags go through engine services. Reminders are worked out
 * here as waits from the present local time before they are handed on.
 */
#include "host/bridge/qz_native.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/call_bridge.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/time/local_time.h"
#include "engine/time/random.h"
#include "host/bridge/qz_native_android.h"

namespace nayvo {
namespace {

constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
constexpr const char* kFirstStartKey = "isFirstRunAfterInstall2";

constexpr const char* kReminderSound = "notifi.mp3";
/// Play before this hour still belongs to the day before.
constexpr int kDawnHour = 6;
constexpr int kNoonHour = 12;
constexpr int kEveningHour = 18;
/// No reminder comes later in the day.
constexpr int kLatestHour = 22;

}  // namespace

// The one bridge object is made on the first call, and callers see only the base type.
QzNative& QzNative::Instance() {
  static QzNative_Android _native;
  return _native;
}

void QzNative::Start(const std::string& packageName) {
  Log::Info("Native bridge started for {}", packageName);
  s_started = true;
  // The first start clears only kFirstStartKey, and the next one clears kFirstRunKey.
  // IsFirstRunAfterInstall therefore stays true for the whole first run and is false from the
  // second start on. A second call within one run would end that early.
  Preferences::SetInt(Preferences::GetInt(kFirstStartKey, 1) == 1 ? kFirstStartKey : kFirstRunKey, 0);
  Preferences::Save();
}

bool QzNative::IsFirstRunAfterInstall() { return Preferences::GetInt(kFirstRunKey, 1) == 1; }
void QzNative::OpenURL(const std::string& url, bool) { CallBridge::GetShell().OpenUrl(url); }

void QzNative::HideBanner() { CallAction_Void(NativeAction::HideBanner); }
void QzNative::RemoveBanner() { CallAction_Void(NativeAction::RemoveBanner); }
bool QzNative::IsBannerVisible() { return CallAction_Retstr(NativeAction::IsBannerVisible) == "Y"; }
bool QzNative::IsBannerReallyVisible() { return CallAction_Retstr(NativeAction::IsBannerReallyVisible) == "Y"; }

void QzNative::ShowInterstitial(InterstitialLocation location) {
  CallAction_Void(NativeAction::ShowInterstitial, std::to_string(static_cast<int>(location)));
}

std::string QzNative::GetDeviceUID() { return Device::UniqueIdentifier(); }

const std::string& QzNative::CachedChannelName() {
  // Empty means not fetched yet, so an empty answer is asked for again on the next call.
  if (_mCachedChannelName.empty()) _mCachedChannelName = GetChannelName();
  return _mCachedChannelName;
}

void QzNative::RegisterNotification() { CallAction_Void(NativeAction::RegisterNotification); }
void QzNative::ClearAllLocalNotifications() { CallAction_Void(NativeAction::ClearAllLocalNotifications); }

// Adds seven reminders: one for the next day, three at noon and three in the evening. It clears
// none that were added before.
void QzNative::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                           const std::string& day468Msg) {
  const double now = LocalTime::Now();
  const double sinceMidnight = std::fmod(now, LocalTime::kDay);
  const int hour = static_cast<int>(sinceMidnight) / LocalTime::kHour;
  // Before dawn the day that has just begun still counts as tomorrow, so its offset is 0.
  const int tomorrow = hour < kDawnHour ? 0 : 1;
  const auto until = [&](int days, int atHour) {
    // The wait from now to an hour of the day that is `days` midnights ahead. At 15:00, until(2,
    // 12) is 48 + 12 - 15 = 45 hours.
    return std::trunc(days * LocalTime::kDay + atHour * LocalTime::kHour - sinceMidnight);
  };
  const auto remind = [this](const std::string& variants, double wait) {
    AddLocalNotification(getRandomString(variants), wait, false, kReminderSound);
  };

  // By day the reminder comes 24 hours from now. At 3:00 it comes at 22:00 the same day, after 19
  // hours, and at 23:00 it comes at 22:00 the next day, after 23 hours.
  remind(morrowMsg, hour < kDawnHour || hour > kLatestHour ? until(tomorrow, kLatestHour) : LocalTime::kDay);
  // The offsets count from tomorrow, so at 15:00 the noon waits are 45, 93 and 141 hours. The
  // evening ones fall on the days between and after. Each reminder draws its own variant.
  for (const int days : {1, 3, 5}) remind(day357Msg, until(tomorrow + days, kNoonHour));
  for (const int days : {2, 4, 6}) remind(day468Msg, until(tomorrow + days, kEveningHour));
}

// The variants of a message come in one string, parted by "|||".
std::string QzNative::getRandomString(const std::string& variants) { return Random::Pick(Split(variants, "|||")); }

bool QzNative::IsRewardItemUnlocked(const std::string& rvLockKey) { return s_rewardItemUnlockedMap[rvLockKey]; }
void QzNative::SetRewardItemUnlocked(const std::string& rvLockKey, bool value) {
  s_rewardItemUnlockedMap[rvLockKey] = value;
}

bool QzNative::IsNetworkAvailable() { return Device::IsOnline(); }
bool QzNative::IsWifiNetworkAvailable() {
  return Device::reachability == NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace nayvo
