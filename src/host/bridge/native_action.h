#pragma once

namespace nayvo {

/// The action codes of the native bridge. A code means the same in both directions.
struct NativeAction {
  enum Code : int {
    // From the game to the shell. The back key also comes back, and then quits the game.
    OpenURL = 1,
    ShowMessageBox = 7,
    ShowBanner = 12,
    HideBanner = 13,
    BackKey = 16,
    ShowInterstitial = 31,
    RemoveBanner = 35,
    IsBannerVisible = 36,
    ClearAllLocalNotifications = 49,
    AddLocalNotification = 50,
    ShowRewardedVideo = 51,
    IsRewardedVideoReady = 52,
    IsBannerReallyVisible = 57,
    GetBannerRealSize = 102,
    GetDeviceUID = 105,
    GetDeviceOSFullname = 106,
    GetHalvexBIStyleDeviceType = 107,
    GetDeviceUIDFallback = 112,
    IsInterstitialReady = 118,
    RegisterNotification = 123,
    FirstTimeRating = 124,
    GetChannelName = 126,
    SetGDPRAdsConsent = 132,
    PlayUIImpactFeedback = 133,
    SetNativeVersion = 136,
    GetGDPRAdsConsent = 138,
    FiveStarRewardInfo = 148,
    GetWebPlatform = 3000,
    StartBanner = 7010,
    IsAdSdkInitialized = 7050,
    ShowRealNameAuthentication = 8001,

    // From the shell to the game.
    RewardedVideoReward = 53,
    RewardedVideoStart = 54,
    RewardedVideoClose = 55,
    BroadcastMessage = 56,
    MoreGameShow = 68,
    MoreGameClose = 69,
    MoreGameSelected = 70,
    SilenceAudio = 94,
    ResumeAudio = 95,
    InterstitialStart = 119,
    InterstitialClose = 120,
    InterstitialFail = 121,
    AdsClick = 122,
    ShowGDPRDialog = 131,
    FeedListShow = 141,
    FeedListHide = 142,
    BannerShow = 153,
    BannerHide = 154,
    RealNameAuthenticationSuccess = 8002,
    RealNameAuthenticationUIClose = 8003,
  };
};

/// Joins the tag, the value and the action of a message from the shell.
inline constexpr const char* ACTION_MESSAGE_SEPARATOR = "#$#";

/// The scene object that receives the shell's messages.
inline constexpr const char* kHostObjectName = "_QzLibraryEngine_";

}  // namespace nayvo
