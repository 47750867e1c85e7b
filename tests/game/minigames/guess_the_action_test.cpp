/*
 * Tests the guessing game, in which the girl acts something out and the player taps one of the
 * answers. The levels are opened one after another in a single launched game, so what an earlier
 * round left in the windows or in pending timers would show up in the next. Answers count only
 * after the opening has passed, which is why OpenToTheAct waits before handing over the game. The
 * tests look at her animation state, the marks on the buttons and the result window.
 */
#include "game/minigames/guess_the_action/guess_the_action.h"

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/guess_the_action/guess_the_action_view.h"
#include "game/minigames/trade/trade.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;

Object& Answer(int index) {
  // Counts from 0, so Answer(1) is the second button.
  return Ui(std::string("GuessTheActionView/Buttons/") + GuessTheActionView::kButtonNames[index]);
}

/// The worm, whose right answer is the second.
GuessTheAction& OpenToTheAct() {
  auto& game = OpenLevel<GuessTheAction>(1006);
  RunSeconds(5);
  return game;
}

TEST(GuessTheAction, TakesOneAnswerOnceSheActsAndStartsAfreshOnARetry) {
  LaunchGame();
  const auto& girl = OpenLevel<GuessTheAction>(1006).GetObject().Require<RoleAni>("Girl/Role");
  // The buttons are still shrunk to nothing at this point. This one is enlarged just long enough
  // to measure its centre and then shrunk again, so that the tap that follows comes too early and
  // must be ignored.
  Answer(1).SetLocalScale(Vec3(1));
  const Vec2 rightAnswer = CenterOf(Answer(1));
  Answer(1).SetLocalScale(Vec3(0));
  Tap(rightAnswer);
  RunSeconds(5);
  Tap(Answer(3));
  // The right answer after a wrong one comes too late: it must not be marked, and the round is
  // still lost about two seconds after the first tap.
  Tap(rightAnswer);
  RunSeconds(1.5f);
  EXPECT_EQ(girl.StateName(), "Caterpillar") << "she acts on after a wrong answer";
  EXPECT_TRUE(Answer(3).Child("CheckFailIcon").IsActive());
  EXPECT_FALSE(Answer(1).Child("SelectGo").IsActive());
  EXPECT_TRUE(RunUntil([] { return IsShown("GameoverView"); }, 0.6f));

  OpenToTheAct();
  EXPECT_FALSE(Answer(3).Child("CheckFailIcon").IsActive());
  Tap(rightAnswer);
  EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); }, 2.1f));
}

TEST(GuessTheAction, SheKnowsEveryMimeAndNeverRepeatsALine) {
  LaunchGame();
  GuessTheAction& game = OpenToTheAct();
  auto& girl = game.GetObject().Require<RoleAni>("Girl/Role");
  for (const GuessTheActionTemplate* mime : GuessTheActionTemplate::Lis()) {
    girl.SetTrigger(mime->doActionName);
    RunFrames(2);
    EXPECT_EQ(girl.StateName(), mime->doActionName);
  }
  std::string last;
  // The exchange stores the new line and returns the one before it, so every line is compared with
  // its predecessor, across both loops as well.
  MsgHandle::Instance().Add(Msg::TALK_By_StringTemplete, &game,
                            [&](const std::string& line, Vec3) { EXPECT_NE(line, std::exchange(last, line)); });
  for (int i = 0; i < 30; ++i) game.PlayFailAniAndTalk();
  for (int i = 0; i < 30; ++i) game.PlaySuccessAniAndTalk();
}

TEST(GuessTheAction, TheButtonsShrinkOnANarrowScreenOnly) {
  LaunchGame();
  std::vector<Vec2> sizes;
  // 540 is the reference and 720 must give the same size. At 432 the buttons shrink to 432 / 540 =
  // 0.8 of it.
  for (const int width : {540, 720, 432}) {
    Screen::width = width;
    // Discards the windows, so that they are built again for the new width.
    UiHandle::ClearAndReset();
    RunFrames(2);
    OpenLevel(1006);
    sizes.push_back(Answer(0).Require<RectTransform>().Size());
  }
  EXPECT_CLOSE(sizes[1], sizes[0], 0.01f);
  EXPECT_CLOSE(sizes[2], sizes[0] * 0.8f, 0.01f);
}

TEST(GuessTheAction, GamesCutShortLeaveNothingBehindForTheNext) {
  LaunchGame();
  const auto& trade = OpenLevel<Trade>(1004);
  // Leaves the trade while she is holding something out, with her part of the exchange unfinished.
  ASSERT_TRUE(RunUntil([&] { return trade.girl->isHanding(); }));
  OpenLevel(1006);
  RunSeconds(2.7f);  // Into the fade.
  OpenLevel(1001);   // Its guide is heard by the hidden HUDs too.
  RunSeconds(5);
  OpenToTheAct();
  // The win that follows an answer is still pending when the next level opens. It must neither end
  // the new trade nor keep the boy from finishing his turn.
  Tap(Answer(1));
  const auto& next = OpenLevel<Trade>(1012);
  EXPECT_TRUE(RunUntil([&] { return !next.boy->isHandOver(); }));
  EXPECT_FALSE(IsShown("EndView"));
  EXPECT_FALSE(IsShown("TradeView/shouzhi_zuo"));
}

}  // namespace
}  // namespace nayvo
