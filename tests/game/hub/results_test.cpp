/*
 * Covers what follows a win or a loss: payment, popups, the next level and the way back to a menu.
 * Win or OpenWindow brings up the result window directly, without a level being played. The tests
 * then leave by its buttons and compare the save with values noted beforehand. Several of them
 * turn on timing, because the result windows show buttons late, run a countdown or move on by
 * themselves.
 */
#include "data/define.h"
#include "game/hub/home/home.h"
#include "game/hub/hub_test.h"
#include "game/hub/results/gameover_view.h"
#include "host/bridge/native_action.h"

namespace nayvo::test {
namespace {

using Results = HubTest;

// Needs no running game, since the multiplier depends on the offset alone. Distance from the
// middle counts in both directions: below 86 gives 4, from 86 to below 197 gives 3, and beyond
// that 2.
TEST(Multiplier, IsHighestInTheMiddleOfTheTrack) {
  for (const auto& [offset, multiplier] : {std::pair{0.f, 4}, {85.9f, 4}, {-86, 3}, {196.9f, 3}, {197, 2}, {-300, 2}}) {
    EXPECT_EQ(EndView::MultiplierAt(offset), multiplier) << offset;
  }
}

TEST_F(Results, AWinPaysOnceAndNextLeadsToTheDecorateScreen) {
  GoHome();
  const int gold = user.gold();
  const int passed = user.successLevelId();
  Win(1002);
  // The button that gives up the video must still be hidden after 4.9 seconds. Pressing it and
  // then Back are two ways out of the same win, yet gold may rise by 100 only once.
  RunSeconds(4.9f);
  EXPECT_FALSE(Shown("EndView/noThanks"));
  EXPECT_EQ(user.skinProcess(), 30);
  Press("EndView/noThanks");
  Press("EndView/Back");
  Await("FurnitureView");
  EXPECT_EQ(user.gold(), gold + 100);
  EXPECT_EQ(user.currLevel(), 1003);
  EXPECT_EQ(user.successLevelId(), passed + 1);
  EXPECT_EQ(TextOf("FurnitureView/Begin/Text"), "NEXT");
}

TEST_F(Results, AVideoPaysWhatTheFrozenPointerShowsOnTopOfTheAward) {
  GoHome();
  const int gold = user.gold();
  Win(1002);
  // The press on the video button stops the pointer, so the amount must still read 400, four times
  // the award of 100, another 0.4 seconds later. Closed early, the video pays nothing; watched, it
  // brings 100 + 400 = 500.
  RunSeconds(0.42f);
  Watch("EndView/Sure", false);
  RunSeconds(0.4f);
  EXPECT_EQ(TextOf("EndView/Sure/sure/value"), "+ 400");
  EXPECT_EQ(user.gold(), gold);
  Watch("EndView/Sure");
  // A further press after the payment must not bring up another video.
  Press("EndView/Sure");
  RunFrames(3);
  EXPECT_FALSE(ShellOverlay::IsCovering());
  Press("EndView/Back");
  RunFrames(3);
  EXPECT_TRUE(Shown("HomeView"));
  EXPECT_EQ(user.gold(), gold + 500);
}

TEST_F(Results, ADatePaysMoreAndLeavesTheLevelAlone) {
  GoHome();
  const int gold = user.gold();
  Win(1006, {true, 0, "", "", "", ""});
  EXPECT_FALSE(Shown("EndView/Skin"));
  Press("EndView/Back");
  Await("HomeView");
  EXPECT_EQ(user.gold(), gold + 500);
  EXPECT_EQ(user.intimacy(), 2);
  EXPECT_EQ(user.currLevel(), 1006);
  // The same level won without the date's result data leaves an invitation waiting under its own
  // number.
  Win(1006);
  EXPECT_EQ(Home::isAppointmentOpen, 1006);
}

TEST_F(Results, TheRatingPromptComesWithTheSecondWin) {
  const DesktopShell& shell = GoHome();
  Define::isFirstInter = false;
  Win(1001);
  EXPECT_EQ(shell.journal.Sent(NativeAction::FirstTimeRating).size(), 0u);
  Win(1002);
  EXPECT_EQ(shell.journal.Sent(NativeAction::FirstTimeRating).size(), 1u);
}

TEST_F(Results, TheEarlyRatingPromptComesWithTheFirstWinAndNeverAgain) {
  const DesktopShell& shell = GoHome();
  Define::isFirstInter = true;
  // The journal adds up over the loop, so the repeated 1 in the last row means that winning 1001
  // again sent nothing new.
  for (const auto& [level, prompts] : {std::pair{1002, 0u}, {1001, 1}, {1001, 1}}) {
    Win(level);
    EXPECT_EQ(shell.journal.Sent(NativeAction::FirstTimeRating).size(), prompts) << level;
  }
}

TEST_F(Results, AFinishedOutfitIsOfferedEvenToAPlayerWhoLeavesAtOnce) {
  GoHome();
  user.SetSkinProcess(85);
  Win(1007);
  // Leaves before the offer has appeared. It must come up anyway, and the progress must be back at
  // 0 by then.
  Press("EndView/Back");
  RunSeconds(4);
  EXPECT_EQ(user.skinProcess(), 0);
  Watch("SkinShowView/Sure");
  EXPECT_TRUE(Shown("SkinNulockView"));
  Await("HomeView");
  EXPECT_EQ(user.usedSkin(), 1002);
  EXPECT_EQ(user.intimacy(), 1.5f);
}

TEST_F(Results, ADeclinedOutfitStaysUnowned) {
  GoHome();
  Win(1007);
  Press("SkinShowView/noThanks");
  Press("EndView/Back");
  Await("HomeView");
  EXPECT_FALSE(user.CheckSkin(1002));
}

TEST_F(Results, ADeliveryIsPlacedInTheRoomOnlyWhenItsVideoPays) {
  GoHome();
  Define::addTipReward = false;
  // A copy, not a reference: the later comparisons need the furniture as it was before the
  // deliveries.
  const std::vector<std::string> placed = user.furniture().useData;
  Win(1004);
  Press("EndView/Back");
  Watch("ExpressView/Sure", false);
  Press("ExpressView/noThanks");
  Await("FurnitureView");
  EXPECT_EQ(user.furniture().useData, placed);

  Win(1004);
  Press("EndView/Back");
  Watch("ExpressView/Sure");
  EXPECT_TRUE(Shown("FurnitureNulockView"));
  Await("FurnitureView");
  // The unlock popup leaves by itself, and nothing it set going may replace the decorate screen
  // afterwards.
  RunSeconds(4);
  EXPECT_TRUE(Shown("FurnitureView"));
  EXPECT_NE(user.furniture().useData, placed);
  EXPECT_EQ(user.intimacy(), 1.25f);
}

TEST_F(Results, TheTipJarGrowsWhetherOrNotItIsClaimed) {
  GoHome();
  Define::addTipReward = true;
  const int gold = user.gold();
  Win(1004);
  Press("EndView/Back");
  Press("TipRewardView/noThanks");
  Win(1009);
  Press("EndView/Back");
  Watch("TipRewardView/Sure");
  EXPECT_EQ(TextOf("TipRewardView/Gold"), "$ 1000");
  Await("FurnitureView");
  // Two awards of 100 plus the jar. The declined first tip of 500 stayed in it, so the second
  // claim pays 1000.
  EXPECT_EQ(user.gold(), gold + 100 + 100 + 1000);
}

TEST_F(Results, ALossRetriesTheSameLevelOnceByButtonOrByCountdown) {
  GoHome();
  UiHandle::OpenWindow<GameoverView>();
  RunSeconds(0.8f);
  EXPECT_EQ(TextOf("GameoverView/Time/Text"), "10");
  Press("GameoverView/Retry");
  RunSeconds(1);
  // Remembers the map started by the button. Ten seconds later the countdown of the window that
  // was left must not have replaced it with another.
  const Handle<MapBase> retried = MapBase::ins;
  RunSeconds(10);
  ASSERT_TRUE(retried);

  UiHandle::OpenWindow<GameoverView>();
  // Now the countdown is left to run. The map survives 9.9 seconds and is replaced by 10.2, which
  // makes the old handle stale while the level number stays the same.
  RunSeconds(9.9f);
  EXPECT_TRUE(retried);
  RunSeconds(0.3f);
  EXPECT_TRUE(retried.IsStale() && MapBase::ins && !Shown("GameoverView"));
  EXPECT_EQ(user.currLevel(), 1002);
}

TEST_F(Results, AClosedLoseWindowRestartsNothing) {
  GoHome();
  UiHandle::OpenWindow<GameoverView>();
  UiHandle::CloseAllWindows();
  // Longer than the ten-second countdown, so a timer that outlived its window would have started a
  // map.
  RunSeconds(11);
  EXPECT_FALSE(MapBase::ins);
}

TEST_F(Results, ASkipMovesOnWithoutCountingAsAPass) {
  GoHome();
  const int passed = user.successLevelId();
  UiHandle::OpenWindow<GameoverView>();
  RunSeconds(3.5f);
  Watch("GameoverView/Sure", false);
  RunSeconds(1);
  // 3.5 and 1 seconds of the ten are used up, and the remaining 5.5 is shown rounded up as 6. The
  // abandoned video neither stops nor restarts the count.
  EXPECT_EQ(TextOf("GameoverView/Time/Text"), "6");
  Watch("GameoverView/Sure");
  RunSeconds(10);
  EXPECT_TRUE(Shown("EndView"));
  EXPECT_EQ(user.currLevel(), 1003);
  EXPECT_EQ(user.successLevelId(), passed);
}

}  // namespace
}  // namespace nayvo::test
