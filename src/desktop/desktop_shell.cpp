/*
 * Answers the game's native calls on a desktop. CallStatic gives channel service calls fixed
 * replies, hands queries to Answer and the other calls of the shell class to Perform, and only
 * notes calls of other classes. Whatever happens later, such as the end of an ad, goes back to the
 * game through Tell as a posted message. The journal, which the client objects share by reference,
 * records requests but not queries.
 */
#include "desktop/desktop_shell.h"

#include <algorithm>

#include "desktop/shell_overlay.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "host/bridge/qz_native_android.h"
#include "services/dormant/anti_addict_system.h"
#include "services/dormant/channel_service.h"
#include "services/dormant/fission_system.h"
#include "services/remoteconfig/remote_config.h"

namespace nayvo {
namespace {

constexpr const char* kConsentKey = "shell_consent";

/// Any of the outside services' clients: it starts when asked to, and has nothing to show.
class JournalledObject : public NativeObject {
 public:
  // The journal belongs to the shell that makes this object, so the object must not be used after
  // that shell is gone.
  JournalledObject(std::string className, ShellJournal& journal)
      : className_(std::move(className)), journal_(journal) {}

  NativeValue Call(const std::string& method, const NativeArguments& arguments) override {
    // The two queries return before the journal is written, so polling them cannot push older
    // calls out of it.
    if (method == "isInitialized") return started_;
    if (method == "isReady") return false;
    journal_.Add({className_, method, arguments});
    started_ |= method == "init" || method == "initialize";
    // With exactly two arguments, they name the object and the method to call back, and that
    // message goes out without a value.
    if (method == "initialize" && arguments.size() == 2) {
      CallBridge::PostMessage(NativeAs<std::string>(arguments[0]), NativeAs<std::string>(arguments[1]));
    }
    return {};
  }

 private:
  std::string className_;
  ShellJournal& journal_;
  bool started_ = false;
};

bool IsOpenable(const std::string& url) {
  const std::string scheme = ToLower(url.substr(0, url.find("://")));
  const bool known = scheme.size() < url.size() && (scheme == "http" || scheme == "https" || scheme == "market");
  // The unsigned type matters: as signed chars, the bytes of non-ASCII letters would be negative
  // and count as blanks.
  return known && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

// No ad is ready while a card or dialog is up, so a request for a second ad cannot replace the
// first.
bool CanPlay(const char* setting) { return Settings::Flag(setting) && !ShellOverlay::IsCovering(); }
bool IsVideoReady() { return CanPlay("shell.rewardedVideo"); }
bool IsInterstitialReady() { return CanPlay("shell.interstitial"); }

void PlayVideo() {
  if (IsVideoReady()) {
    DesktopShell::Tell(NativeAction::RewardedVideoStart);
    ShellOverlay::Get().PlayAd("video", [](bool watched) {
      // The reward goes out before the close, and only when the card ran to its end. The close
      // follows either way.
      if (watched) DesktopShell::Tell(NativeAction::RewardedVideoReward);
      DesktopShell::Tell(NativeAction::RewardedVideoClose);
    });
  } else {
    // The close is sent even though nothing started, so a game that waits for the end of the video
    // is not left hanging.
    DesktopShell::Tell(NativeAction::RewardedVideoClose);
  }
}

void PlayInterstitial() {
  if (!IsInterstitialReady()) return DesktopShell::Tell(NativeAction::InterstitialFail);
  DesktopShell::Tell(NativeAction::InterstitialStart);
  ShellOverlay::Get().PlayAd("interstitial", [](bool) { DesktopShell::Tell(NativeAction::InterstitialClose); });
}

/// The channel's account services. A desktop has none, so whatever needs one is refused rather than left waiting.
NativeValue AnswerChannelService(const std::string& method) {
  if (method == "isAllowIdAuth" || method == "isAllowWriteOff") return Settings::Flag("shell.idVerification");
  if (method == "doIdAuth" || method == "medDoIdAuth")
    CallBridge::PostMessage(AntiAddictSystem::kObjectName, "IdAuthFailed");
  // Nothing is cleared here; the game is only told that the clearing has finished.
  if (method == "clearData") CallBridge::PostMessage(AntiAddictSystem::kObjectName, "ClearDataFinish");
  if (method == "doWeChatLogin") CallBridge::PostMessage(FissionSystem::kObjectName, "WeChatAuthCallback", "{}");
  return {};
}

void GoBack() {
  // Closing an ad card this way counts as not watched. The game itself hears of the back key only
  // once the player confirms the question below.
  if (ShellOverlay::IsCovering()) return ShellOverlay::Get().Dismiss();
  ShellOverlay::Get().AskToQuit([] { DesktopShell::Tell(NativeAction::BackKey); });
}

}  // namespace

DesktopShell::DesktopShell() {
  CallBridge::SetShell(this);
  Device::reachability = Settings::Flag("shell.reachable") ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : NetworkReachability::NotReachable;
  // These entries overwrite preferences of the same keys at each launch, and the init mark is set
  // after they are all in place.
  for (const auto& [key, value] : Settings::Section("shell.remoteConfig")) {
    Preferences::SetString(RemoteConfig::prefPrefix + key, value);
  }
  Preferences::SetInt(RemoteConfig::remoteConfigInitKey, 1);
  // The result is dropped on purpose: the call creates the overlay now, so its OnPause can report
  // minimising before any ad or dialog was shown.
  ShellOverlay::Get();
}

// The bridge was given a pointer to this shell, so it is taken back before the shell goes.
DesktopShell::~DesktopShell() { CallBridge::SetShell(nullptr); }

NativeValue DesktopShell::CallStatic(const std::string& className, const std::string& method,
                                     const NativeArguments& arguments) {
  if (className == kChannelServiceClass) {
    journal.Add({className, method, {}});  // Without the arguments, which may say who the player is.
    return AnswerChannelService(method);
  }
  // The action number is the first argument, so a call without arguments is dropped, and leaves no
  // journal entry.
  if (arguments.empty()) return {};
  const bool fromBridge = className == QzNative_Android::kShellClass;
  const int action = NativeAs<int>(arguments.front());
  // Queries are answered ahead of the journal line, which leaves only actions under the shell's
  // class for ShellJournal::Sent to find.
  if (fromBridge && method == QzNative_Android::kStringMethod) return Answer(action);
  journal.Add({className, method, arguments});
  if (fromBridge) Perform(action, NativeAs<std::string>(arguments.back()));
  return {};
}

std::unique_ptr<NativeObject> DesktopShell::NewObject(const std::string& className) {
  return std::make_unique<JournalledObject>(className, journal);
}

void DesktopShell::OpenUrl(const std::string& url) {
  // A refused address is logged but not journaled.
  if (!IsOpenable(url)) return Log::Warning("The address {} is not opened", url);
  journal.Add({"", "openUrl", {url}});
  if (urlOpener) urlOpener(url);
}

void DesktopShell::Tell(int action, const std::string& value) {
  // The value stands in the middle and the action number last: action 7 with "a" is sent as the
  // fields "0", "a" and "7".
  CallBridge::PostMessage(kHostObjectName, "Native_Callback",
                          Join({"0", value, std::to_string(action)}, ACTION_MESSAGE_SEPARATOR));
}

void DesktopShell::Perform(int action, const std::string& text) {
  switch (action) {
    case NativeAction::OpenURL: return OpenUrl(Split(text, "|||").front());
    case NativeAction::ShowMessageBox: return ShellOverlay::Get().ShowMessage(text);
    case NativeAction::BackKey: return GoBack();
    case NativeAction::ShowRewardedVideo: return PlayVideo();
    case NativeAction::ShowInterstitial: return PlayInterstitial();
    // No window is shown, so its closing is reported right away.
    case NativeAction::ShowRealNameAuthentication: return Tell(NativeAction::RealNameAuthenticationUIClose);
    // Any text but "1" is stored as "10". Answer reads the same key, and falls back to the setting
    // until a choice was stored.
    case NativeAction::SetGDPRAdsConsent: return Preferences::SetString(kConsentKey, text == "1" ? "11" : "10");
    case NativeAction::ShowBanner:
    case NativeAction::HideBanner:
    // All three banner actions end here, and only ShowBanner makes the flag true. An action
    // without a case does nothing beyond its journal entry.
    case NativeAction::RemoveBanner: bannerShown_ = action == NativeAction::ShowBanner;
  }
}

std::string DesktopShell::Answer(int action) const {
  switch (action) {
    case NativeAction::GetDeviceUID:
    case NativeAction::GetDeviceUIDFallback: return Device::UniqueIdentifier();
    case NativeAction::GetDeviceOSFullname: return Device::OperatingSystem();
    case NativeAction::GetHalvexBIStyleDeviceType: return Device::Model();
    case NativeAction::GetChannelName: return Settings::Text("shell.channel");
    case NativeAction::GetGDPRAdsConsent: return Preferences::GetString(kConsentKey, Settings::Text("shell.consent"));
    case NativeAction::SetNativeVersion: return "Y";
    case NativeAction::IsAdSdkInitialized: return "1";
    case NativeAction::IsRewardedVideoReady: return IsVideoReady() ? "1" : "0";
    case NativeAction::IsInterstitialReady: return IsInterstitialReady() ? "1" : "0";
    case NativeAction::FiveStarRewardInfo:
      // Doubled braces are fmt's escape for single ones, so with the setting on this gives
      // {"ifButtShow":true,"buttCloseCountdown":3}.
      return fmt::format(R"({{"ifButtShow":{},"buttCloseCountdown":3}})", Settings::Flag("shell.ratingOffer"));
    case NativeAction::IsBannerVisible: return bannerShown_ ? "Y" : "N";
    // The banner is never drawn, so it covers nothing.
    case NativeAction::IsBannerReallyVisible: return "N";
    case NativeAction::GetBannerRealSize: return "(0,0)";
    default: return "";
  }
}

}  // namespace nayvo
