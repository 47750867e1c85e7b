/*
 * Checks which analytics, attribution and social events go out, and how devices are put into
 * experiment groups. SlowShell gives the answers a test sets by hand, while the desktop shell
 * keeps a journal of the calls it gets. Held-back events go out as time runs, so the tests advance
 * frames before they look.
 */
#include <gmock/gmock.h>

#include "data/save/user_data.h"
#include "engine/app/frame_loop.h"
#include "engine/time/clock.h"
#include "services/adapters/facebook_event_helper.h"
#include "services/adapters/game_analytics_helper.h"
#include "services/remoteconfig/ab_test.h"
#include "support/frames.h"
#include "support/game.h"

namespace nayvo {
namespace {

using testing::ElementsAre;
using Level = GameAnalyticsHelper::LevelEventAction;

/// A shell whose mediation and analytics client are ready only when the test says so.
struct SlowShell : Shell {
  struct Client : NativeObject {
    explicit Client(SlowShell& shell) : shell(shell) {}
    NativeValue Call(const std::string& method, const NativeArguments& arguments) override {
      // The number is noted even when the answer is that the client is not ready, so an event sent
      // twice would show up twice.
      if (method == "trackLevelEvent") shell.levels.push_back(NativeAs<int>(arguments[1]));
      return shell.clientReady;
    }
    SlowShell& shell;
  };

  // Every static call gets the same answer, whatever was asked, so one field can serve as a
  // readiness flag in one test and as the device identifier in another.
  NativeValue CallStatic(const std::string&, const std::string&, const NativeArguments&) override { return answer; }
  std::unique_ptr<NativeObject> NewObject(const std::string&) override { return std::make_unique<Client>(*this); }

  std::string answer;
  bool clientReady = false;
  std::vector<int> levels;
};

TEST(GameAnalytics, NoLevelEventIsLostOrOvertakenWhileTheClientIsNotReady) {
  SlowShell shell;
  CallBridge::SetShell(&shell);
  GameAnalyticsHelper::Init();
  GameAnalyticsHelper::TrackLevelEvent(Level::LevelStart, 1, 0);
  test::RunSeconds(2);
  EXPECT_THAT(shell.levels, ElementsAre());
  shell.answer = "1";
  test::RunSeconds(1.1f);
  GameAnalyticsHelper::TrackLevelEvent(Level::LevelFail, 2, 0);
  // The second event has to wait while the client reports that it is not ready; it arrives later,
  // behind the first.
  EXPECT_THAT(shell.levels, ElementsAre(1));
  shell.clientReady = true;
  test::RunSeconds(1.1f);
  EXPECT_THAT(shell.levels, ElementsAre(1, 2));
}

TEST(Attribution, HearsOfTheFifthVideoAndOnceOfTheThirdDay) {
  const DesktopShell& shell = test::StartGame();
  // Counts on to 6 to show that the event belongs to the fifth video alone.
  for (int count = 1; count <= 6; ++count) UserData::Single().SetWatchReward(count);
  // The days add up to 2, 3 and 3. The third day is reached on the second resume, and the last
  // resume must not report it again.
  for (const int days : {2, 1, 0}) {
    FrameLoop::SetPaused(true);
    Clock::Skip(days * 86400);
    FrameLoop::SetPaused(false);
  }
  EXPECT_THAT(shell.journal.CallsOf("trackEvent"), ElementsAre(NativeArguments{"b8ugtw"}, NativeArguments{"k2hv9s"}));
  EXPECT_THAT(shell.journal.CallsOf("activateApp"), ElementsAre()) << "the social client is for the store channels";
}

TEST(SocialEvents, StartOnAStoreChannelAndDropWhatCameBefore) {
  // Sent before the game has started, so it is dropped and not queued; the journal below holds
  // only the later failure.
  FacebookEventHelper::TrackLevelStart(1, 0);
  const DesktopShell& shell = test::StartGame(R"({"shell": {"channel": "GOOGLE_PLAY"}})");
  test::RunFrames();
  FacebookEventHelper::TrackLevelFail(7, -1);
  EXPECT_EQ(shell.journal.CallsOf("activateApp").size(), 1u);
  EXPECT_THAT(shell.journal.CallsOf("logAppEvent"),
              ElementsAre(NativeArguments{"level_failed", "confversion", "0", "level", "7"}));
}

TEST(AbTest, GroupsByTheEndOfTheDeviceIdentifier) {
  SlowShell shell;
  CallBridge::SetShell(&shell);
  AbTest::IsOpenABTest = true;
  const auto groupOf = [&](const char* identifier, std::vector<float> table) {
    shell.answer = identifier;
    AbTest::GroupNumProbability = std::move(table);
    // Clearing the group makes every call decide afresh instead of keeping the last result.
    AbTest::ABTYPE.clear();
    AbTest::LoginInit();
    return AbTest::ABTYPE + AbTest::confVersion;
  };
  EXPECT_EQ(groupOf("ff00002A", {0.5f, 0.5f}), "c2") << "installed before the experiment";
  // Has to come after the first check, since it is what makes the device count as newly installed.
  AbTest::InstallInit();
  EXPECT_EQ(groupOf("ff00002A", {0.5f, 0.5f}), "a0");
  // Only the end of the identifier differs, 3C instead of 2A, and that moves the device to the
  // other half of the even table.
  EXPECT_EQ(groupOf("ff00003C", {0.5f, 0.5f}), "b1");
  EXPECT_EQ(groupOf("ff00002A", {4}), "c2");
  EXPECT_EQ(groupOf("?", {4}), "a0");
}

}  // namespace
}  // namespace nayvo
