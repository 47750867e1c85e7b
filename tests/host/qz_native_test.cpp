/*
 * Posts messages to the bridge as the native side would and checks their effect on sound, scene
 * objects, reminders and rewards. A message has three fields parted by #$#: a number, a text that
 * may be empty, and a numeric code that selects the action. Receive posts one and runs frames, so
 * callers can look at the result at once.
 */
#include "host/bridge/qz_native.h"

#include <gmock/gmock.h>

#include "engine/app/frame_loop.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/time/clock.h"
#include "host/sound/vk_sound_2d.h"
#include "support/frames.h"
#include "support/game.h"

namespace nayvo {
namespace {

using testing::ElementsAre;

void Receive(const std::string& message) {
  CallBridge::PostMessage("_QzLibraryEngine_", "Native_Callback", message);
  test::RunFrames();
}

struct Listener : Component {
  void OnCreated() override {
    Expose("Refresh", [this](const std::string& argument) { heard.push_back(argument); });
  }
  std::vector<std::string> heard;
};

TEST(QzNative, MalformedMessagesChangeNothing) {
  test::StartGame();
  const Tracked listening;
  QzNative::Instance().OnAdsClick.Add(&listening, [](int) { ADD_FAILURE(); });
  // The list covers missing and extra fields, non-numbers and trailing characters. 4294967350 is
  // 2^32 + 54, so a parser that wrapped to 32 bits would take it for code 54 and silence the game.
  for (const char* message : {"", "0#$#54", "0#$#a#$#b#$#54", "x#$##$#54", "0#$##$#54x", "#$##$#16",
                              "0#$##$#4294967350", "0#$#one#$#122", "0#$#NoComma#$#56", "0#$##$#71"}) {
    Receive(message);
    EXPECT_EQ(AudioListener::Volume(), 1) << message;
  }
  EXPECT_FALSE(FrameLoop::IsQuitting());
}

TEST(QzNative, AdsSilenceTheGameAndGiveTheSoundBackUnlessItIsMuted) {
  test::StartGame();
  // Each pair is the code that starts an ad and one that ends it; 119 has two possible ends.
  for (const auto [start, end] : {std::pair(54, 55), {94, 95}, {119, 120}, {119, 121}}) {
    for (const bool muted : {false, true}) {
      VkSound2D::SetMute(muted);
      Receive(fmt::format("0#$##$#{}", start));
      EXPECT_EQ(AudioListener::Volume(), 0);
      Receive(fmt::format("0#$##$#{}", end));
      EXPECT_EQ(AudioListener::Volume(), muted ? 0 : 1);
    }
  }
}

TEST(QzNative, ABroadcastReachesActiveObjects) {
  test::StartGame();
  // The listener sits on a child, so the broadcast has to reach below the root objects.
  auto& shown = Object::Create("Child", &Object::Create("Parent")).Add<Listener>();
  auto& hidden = Object::Create("Hidden").Add<Listener>();
  hidden.GetObject().SetActive(false);
  // Only the first comma splits the text: Refresh is the method and "b,c" its argument. A comma
  // with nothing after it passes an empty argument.
  Receive("0#$#Refresh,b,c#$#56");
  Receive("0#$#Refresh,#$#56");
  EXPECT_THAT(shown.heard, ElementsAre("b,c", ""));
  EXPECT_THAT(hidden.heard, ElementsAre());
}

TEST(QzNative, RemindersFollowTheLocalHour) {
  // The sign in a POSIX zone is reversed, so this is eight hours ahead of UTC.
  setenv("TZ", "XXX-8", 1);
  tzset();
  DesktopShell& shell = test::StartGame();
  // Maps the local hour to the hours until each reminder. From 3:00, a wait of 19 ends at 22:00
  // and one of 33 at noon the next day; from 23:30, the first wait of 22.5 ends at 22:00 the next
  // day.
  const std::map<double, std::vector<double>> hoursToWait = {
      {3, {19, 33, 81, 129, 63, 111, 159}},
      {10, {24, 50, 98, 146, 80, 128, 176}},
      {23.5, {22.5, 36.5, 84.5, 132.5, 66.5, 114.5, 162.5}},
  };
  for (const auto& [hour, waits] : hoursToWait) {
    shell.journal = {};
    // 24,000 hours are 1000 whole days, so the rest is the time of day. Taking off 8 turns local
    // time into UTC.
    Clock::SetWall((24'000 + hour - 8) * 3600);
    QzNative::Instance().AddCommonLocalNotifications("a|||a", "b", "c");
    std::vector<std::string> expected;
    for (const double wait : waits)
      expected.push_back(fmt::format("{}|{}|0|notifi.mp3", "abbbccc"[expected.size()], int(wait * 3600)));
    EXPECT_EQ(shell.journal.Sent(NativeAction::AddLocalNotification), expected);
  }
}

TEST(QzNative, ARewardUnlocksTheLatestKeyAndNoVideoIsAskedForOffline) {
  const DesktopShell& shell = test::StartGame(R"({"shell": {"rewardedVideo": false}})");
  QzNative& bridge = QzNative::Instance();
  bridge.ShowRewardedVideo("K", true);
  // The message does not name K; the reward goes to the key last asked for.
  Receive("7#$#x#$#53");
  // Asking with false keeps the key unlocked, while true locks it again.
  bridge.ShowRewardedVideo("K", false);
  EXPECT_TRUE(bridge.IsRewardItemUnlocked("K"));
  bridge.ShowRewardedVideo("K", true);
  EXPECT_FALSE(bridge.IsRewardItemUnlocked("K"));

  std::vector<int> reasons;
  bridge.OnRewardedVideoNotReady = [&](int reason) { reasons.push_back(reason); };
  bridge.ShowRewardedVideo("none ready", true);
  Device::reachability = NetworkReachability::NotReachable;
  bridge.ShowRewardedVideo("offline", true);
  EXPECT_THAT(reasons, ElementsAre(2, 1));
  // The two requests that were answered with a reason did not reach the shell.
  EXPECT_THAT(shell.journal.Sent(NativeAction::ShowRewardedVideo), ElementsAre("K", "K", "K"));
}

}  // namespace
}  // namespace nayvo
