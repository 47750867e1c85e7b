/*
 * Plays two close-up games to their end, popping bubbles and cutting sugar shapes, with pointer
 * input fed in by hand. OpenCloseUp starts a level and returns once its close-up is active, and
 * from there the tests press, hold and release while watching the counters and the result windows.
 * A fed press lasts until it is released, so the order of Hold and Release decides how long the
 * game sees the finger down.
 */
#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/minigames/bubbles/bubbles.h"
#include "game/minigames/cutt_sugar/cutt_sugar.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;

constexpr const char* kRedLight = "CuttSugarView/Zvk120_Candy10_RedLight";

template <class Game>
Game& OpenCloseUp(int level) {
  Game& game = OpenLevel<Game>(level);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // The close-up may not exist yet, hence the null check.
  EXPECT_TRUE(RunUntil([&] { return game.CloseUp() && game.CloseUp()->IsActive(); }));
  RunSeconds(1);
  return game;
}

void Hold(float seconds) {
  // The finger stays down when this returns. The caller releases it, or goes on running time to
  // lengthen the same press.
  Input::FeedPress(Screen::Size() / 2.f);
  RunSeconds(seconds);
}

void LaunchWithBubbles() { LaunchGame(R"({"shell": {"remoteConfig": {"confversion": "1086"}}})"); }

TEST(Bubbles, EveryBubbleOfEverySheetPopsOnceOnTheNarrowestScreen) {
  // Set before the launch, so that the game is laid out for the narrow screen from its first
  // frame.
  Screen::width = 432;
  LaunchWithBubbles();
  for (const int level : {1005, 1012, 1020, 1028, 1036}) {
    const auto& game = OpenCloseUp<Bubbles>(level);
    EXPECT_EQ(IsShown("BubblesView/shouzhi"), level == 1005);
    int left = game.BubblesLeft();
    EXPECT_GE(left, 25);
    for (const Object* bubble : game.CloseUp()->Child("con").Children()) {
      const Vec2 point = ScreenPointOf(*bubble);
      ASSERT_TRUE((Rect{Vec2(20), Screen::Size() - 20.f}).Contains(point)) << level;
      PressAndMove(point, point);
      Release();
      // Each tap must lower the count by exactly one: a missed bubble and a double pop both fail
      // here.
      ASSERT_EQ(game.BubblesLeft(), --left) << level;
    }
    EXPECT_FALSE(IsShown("BubblesView/shouzhi"));
    EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); }, 5));
  }
}

TEST(Bubbles, ShePassesThePresentOnOnceAndASecondPassHasNoLesson) {
  LaunchWithBubbles();
  int lines = 0;
  const Tracked listening;
  MsgHandle::Instance().Add(Msg::Show_Talk_Tex, &listening, [&](const std::string&) { ++lines; });
  const Object& map = OpenCloseUp<Bubbles>(1061).GetObject();
  // The present has already been passed on by now. Asking again may add neither a third line nor a
  // second object in her hand.
  Broadcast(Msg::GetEnti);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(map.Child("girl/Role").Child(RoleAni::kHandPath).ChildCount(), 1);
  EXPECT_FALSE(IsShown("BubblesView/shouzhi"));
}

TEST(CuttSugar, EveryShapeTakesSeveralPressesAndEachMayLastAlmostTheLimit) {
  LaunchGame();
  for (const int level : {1008, 1015, 1024, 1031}) {
    const auto& game = OpenCloseUp<CuttSugar>(level);
    int presses = 0;
    // The limit of ten presses ends the loop even if the shape never finishes.
    for (; !game.IsOver() && presses < 10; ++presses) {
      Hold(3.4f);
      Release();
      EXPECT_FALSE(IsShown(kRedLight));
    }
    EXPECT_GE(presses, 3) << level;
    EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); }, 9)) << level;
  }
}

TEST(CuttSugar, ThePressLimitIsInRealTime) {
  LaunchGame();
  const auto& game = OpenCloseUp<CuttSugar>(1008);
  // At a tenth of normal speed the warning still comes between 1.95 and 2.05 seconds and the loss
  // between 3.45 and 3.55. Measured in game time, the whole press would have lasted only about a
  // third of a second.
  Clock::SetTimeScale(0.1f);
  Hold(1.95f);
  EXPECT_FALSE(IsShown(kRedLight));
  RunSeconds(0.1f);
  EXPECT_TRUE(IsShown(kRedLight));
  RunSeconds(1.4f);
  EXPECT_FALSE(game.IsOver());
  RunSeconds(0.1f);
  EXPECT_TRUE(game.IsOver());
  EXPECT_FALSE(IsShown(kRedLight));
  Clock::SetTimeScale(1);
  EXPECT_TRUE(RunUntil([] { return IsShown("GameoverView"); }, 7));
}

}  // namespace
}  // namespace nayvo
