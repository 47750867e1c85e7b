/*
 * Takes interstitials and rewarded videos through the conditions that allow, skip or refuse them
 * in a launched game. The callbacks append to one string, which shows both which of them ran and
 * in what order, and the shell's journal shows which requests really reached it. The desktop shell
 * plays an ad as time runs, so a request has to be followed by running seconds.
 */
#include "services/ads/ads_manager.h"

#include <gmock/gmock.h>

#include "data/define.h"
#include "data/save/user_data.h"
#include "engine/app/input.h"
#include "engine/audio/audio_listener.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "framework/ui/message_box.h"
#include "host/bridge/native_action.h"
#include "support/frames.h"
#include "support/game.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using test::RunSeconds;

class Ads : public testing::Test {
 protected:
  void SetUp() override {
    // One level short of 1003, where interstitials begin.
    UserData::Single().SetMaxUnlockLevel(1002);
    shell = &test::LaunchGame(R"({"shell": {"interstitial": true}})");
  }

  /// Asks for an interstitial, sits through it, and tells which callbacks ran.
  std::string Interstitial() {
    heard.clear();
    AdsManager::ShowInterstitial(
        AdsManager::EInterstitialType::EndView, [this] { heard += "start "; }, [this] { heard += "close"; });
    // A little longer than an ad, which is still running after 2.9 seconds and over after 3.1.
    RunSeconds(3.2f);
    return heard;
  }

  // Returns at once, so the caller decides how much of the video to sit through. The callbacks are
  // tied to the owner, if one is given.
  bool AskForVideo(Owner owner = {}) {
    heard.clear();
    return AdsManager::ShowRewardedVideo(
        AdsManager::ERewardVideoType::Result_Claim, [this] { heard += "start "; },
        [this](bool rewarded) { heard += rewarded ? "paid" : "unpaid"; }, owner);
  }

  DesktopShell* shell = nullptr;
  std::string heard;
};

TEST_F(Ads, InterstitialsPassEveryGate) {
  // Gets the cool-down out of the way, so only the level can be the reason for the refusal. An
  // empty result means that no callback ran; "close" alone means that the ad was skipped but the
  // caller may go on.
  Clock::Skip(60);
  EXPECT_EQ(Interstitial(), "") << "before level 1003";
  UserData::Single().SetMaxUnlockLevel(1003);
  EXPECT_EQ(Interstitial(), "start close");
  Clock::Skip(21);
  EXPECT_EQ(Interstitial(), "close") << "within the cool-down";
  // The 21 skipped seconds were too few, but the 3.2 that the skipped request ran bring the wait
  // past its limit. A skipped request therefore does not start the cool-down again.
  EXPECT_EQ(Interstitial(), "start close");
  Preferences::SetInt("ADVERTISING", 1);
  EXPECT_EQ(Interstitial(), "start close") << "no cool-down under limited consent";

  Device::reachability = NetworkReachability::NotReachable;
  EXPECT_EQ(Interstitial(), "close");
  Device::reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  Settings::Overlay(R"({"shell": {"interstitial": false}})");
  EXPECT_EQ(Interstitial(), "close");
  Settings::Overlay(R"({"shell": {"interstitial": true, "channel": "AUDIT"}})");
  EXPECT_EQ(Interstitial(), "");
  // Only the three requests that reported a start got through to the shell.
  EXPECT_EQ(shell->journal.Sent(NativeAction::ShowInterstitial), std::vector<std::string>(3, "0"));
}

TEST_F(Ads, AVideoThatRunsToItsEndPaysWhileTheGameStandsStill) {
  const double before = Clock::Time();
  ASSERT_TRUE(AskForVideo());
  RunSeconds(2.9f);
  EXPECT_EQ(heard, "start ");
  // The game clock stands still during the video although frames keep running.
  EXPECT_EQ(Clock::Time(), before);
  EXPECT_EQ(AudioListener::Volume(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(heard, "start paid");
  EXPECT_GT(Clock::Time(), before);
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(UserData::Single().watchReward(), 1);
  EXPECT_THAT(shell->journal.Sent(NativeAction::ShowRewardedVideo), testing::ElementsAre("Result_Claim"));
}

TEST_F(Ads, AVideoThatIsClosedEarlyDoesNotPayEvenAfterOneThatDid) {
  // Pays once first, so a reward left over from this video would show up in the ones closed early.
  AskForVideo();
  RunSeconds(3.2f);
  const Action waysOut[] = {[] { test::Tap(*Scene::Find("ShellOverlay/AdCard/Close")); },
                            [] { Input::FeedKeyRelease(Key::Escape); }};
  for (const Action& leave : waysOut) {
    AskForVideo();
    RunSeconds(1);
    leave();
    // Runs past the point where the video would have ended, so a late payment would be caught.
    RunSeconds(4);
    EXPECT_EQ(heard, "start unpaid");
  }
  EXPECT_EQ(UserData::Single().watchReward(), 1);
}

TEST_F(Ads, AVideoThatIsUnavailableShowsAToastAndRunsNoCallback) {
  Settings::Overlay(R"({"shell": {"rewardedVideo": false}})");
  // A set sorts by text, so the order checked below is not the order in which the toasts appeared.
  std::set<std::string> toasts;
  for (const auto reach : {NetworkReachability::ReachableViaLocalAreaNetwork, NetworkReachability::NotReachable}) {
    Device::reachability = reach;
    EXPECT_FALSE(AskForVideo());
    toasts.insert(Scene::FindComponent<MessageBox>()->message);
    // Leaves time for a callback that should not come, and for the toast to pass before the next
    // one.
    RunSeconds(5);
    EXPECT_EQ(heard, "");
  }
  EXPECT_THAT(toasts, testing::ElementsAre(testing::HasSubstr("not ready"), testing::HasSubstr("No Internet")));
}

TEST_F(Ads, ACallbackIsDroppedWithItsOwner) {
  Object& window = Object::Create("Window");
  AskForVideo(window);
  RunSeconds(1);
  // The window goes after the start callback has run but before the video ends, so only the
  // closing callback is dropped.
  window.Destroy();
  RunSeconds(3);
  EXPECT_EQ(heard, "start ");
}

}  // namespace
}  // namespace nayvo
