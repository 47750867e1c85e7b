/*
 * Plays the bottle-shaking game against its computer opponent and checks scoring, the bottle's
 * stages, the handing over and both ways it can burst. The fixture opens the map and collects the
 * lines spoken. Tests wait for the player's turn with AwaitTurn, often set the score directly to
 * reach a stage, and then stroke, pass or ask the referee to update the bottle. The outcome is
 * read from the referee's flags, the bottle's pose and material, and the windows shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/app/input.h"
#include "engine/render/particle_system.h"
#include "game/hub/api.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/shake/bottle_control.h"
#include "game/minigames/shake/shake_game_ctrl.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;

/// The scores at which the map's stages begin.
constexpr float kSwollen = 28, kRed = 46, kDeepRed = 69, kBursting = 82;
const std::string kGive = "ShakeMainView/Give", kHint = "ShakeMainView/Swipe";
const Vec2 kFinger(270, 400);

class ShakeTest : public testing::Test, public Tracked {
 protected:
  void SetUp() override {
    LaunchGame();
    // Registered before the map opens, so lines spoken during the opening are collected too.
    MsgHandle::Instance().Add(Msg::TALK_By_StringTemplete_WithTime, this,
                              [this](const std::string& line, Vec3, float) { said.push_back(line); });
    OpenMap("Shake");
  }

  static ShakeGameCtrl& Referee() { return *ShakeGameCtrl::Instance(); }
  // Returns a reference so that tests can set the score. An assignment changes the number alone;
  // the bottle's look follows when BottleChangeStateByBottleLevelScore runs.
  static float& Score() { return Referee().bottleLevelByScore; }
  static Object& Bottle() { return *Referee().currentLevelsBottle; }
  static MeshRenderer& Glass() { return Bottle().Child(0).Require<MeshRenderer>(); }
  static float Green() { return Glass().materials.front().GetColor("_Color").g; }
  // The distance between the up vector and its rotated copy, not an angle: 0 is upright, 2 is
  // upside down, and small values are close to radians. The rotation is local, so the movement of
  // the hand that holds the bottle does not count.
  static float Tilt() { return glm::distance(Bottle().LocalRotation() * kUp, kUp); }
  static void AwaitTurn() {
    ASSERT_TRUE(RunUntil([] { return Referee().isPlayerCanAction; }, 10));
  }

  static void Press() {
    Input::FeedPress(kFinger);
    RunFrames();
  }

  /// One move a frame, in pixels upwards.
  static void Move(std::initializer_list<float> moves) {
    // A frame runs after every move, so the game sees them one by one. Fed together, 20 and -20
    // would cancel out.
    for (const float move : moves) {
      Input::FeedMove(Input::Position() + Vec2(0, move));
      RunFrames();
    }
  }

  static void Pass() {
    // The button is hidden until the player has pressed during his turn, so this tap brings it up
    // and the second one uses it.
    Tap(kFinger);
    RunSeconds(0.5f);
    Tap(Ui(kGive));
  }

  static float SecondsToWinWindow() {
    int frames = 0;
    // The comma counts the frame before the window is checked. If the window never opens, the
    // expectation fails and the result is the whole wait.
    EXPECT_TRUE(RunUntil([&] { return ++frames, IsShown("EndView"); }, 10));
    return frames * kFrameTime;
  }

  static void ExpectBottleSpentOnTheTable() {
    EXPECT_EQ(Bottle().Parent(), nullptr);
    EXPECT_NEAR(Bottle().Position().y, 9.86, 0.1);
    EXPECT_LT(Tilt(), 1e-3);
    EXPECT_NEAR(Glass().BlendWeight(0), 0, 0.04);
    // Full green means that the red tint is gone, as the stages redden the glass by lowering this
    // channel.
    EXPECT_FLOAT_EQ(Green(), 1);
    EXPECT_GT(Bottle().Child("Cap").Position().y, 30);
  }

  long TimesSaid(const std::set<std::string>& lines) const {
    return std::ranges::count_if(said, [&](const std::string& line) { return lines.contains(line); });
  }

  std::vector<std::string> said;
};

TEST_F(ShakeTest, SheShakesFirstAndThenTheHintGivesWayToTheButton) {
  EXPECT_EQ(Bottle().Parent(), Referee().aiHand.Get());
  Press();
  // These strokes fall in her turn and must score nothing.
  Move({30, -30});
  Release();
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(IsShown(kHint) || IsShown(kGive));

  AwaitTurn();
  EXPECT_EQ(Score(), 9);
  EXPECT_EQ(Bottle().Parent(), Referee().playerHand.Get());
  EXPECT_TRUE(IsShown(kHint) && !IsShown(kGive));
  Press();
  EXPECT_TRUE(!IsShown(kHint) && IsShown(kGive));
}

TEST_F(ShakeTest, StrokesCountOnceForEachTurnOfDirectionAndGrowWhileHeld) {
  AwaitTurn();
  // Her opening shake has left 9 points, which would blur the counts below.
  Score() = 0;
  Press();
  // Moves of an eighth of a pixel are too small to count as strokes.
  Move({0.125f, -0.125f});
  EXPECT_EQ(Score(), 0);
  // One stroke in spite of the frame without movement, because the direction never turns.
  Move({20, 20, 0, 20});
  EXPECT_EQ(Score(), 1);
  Move({-20, -20});
  EXPECT_EQ(Score(), 2);
  RunSeconds(2.3f);
  // The last stroke went down, so these are three turns of direction. After the long hold they
  // bring 9 points, 3 for each, and take the score from 2 to 11.
  Move({20, -20, 20});
  EXPECT_EQ(Score(), 11);

  Release();
  // A new press starts the growth over: the next stroke is worth 1 again, from 11 to 12.
  Press();
  Move({20});
  EXPECT_EQ(Score(), 12);
  RunSeconds(1.2f);
  // Six strokes have scored by now, yet just one of these three lines has been spoken.
  EXPECT_EQ(TimesSaid({"20403", "20404", "20405"}), 1);
}

TEST_F(ShakeTest, TheBottleSwellsReddensAndJogglesByStages) {
  struct Case {
    float score, weight, green;
    bool joggles;
  };
  AwaitTurn();
  // The rows sit on the borders of the stages: 27 still has the weight of 0.2, and 28 already has
  // 0.4.
  for (const Case& row : {Case{kSwollen - 1, 0.2f, 1, false}, Case{kSwollen, 0.4f, 1, false},
                          Case{kRed, 0.65f, 0.3f, true}, Case{kDeepRed, 1, 0, true}, Case{kBursting - 1, 1, 0, true}}) {
    SCOPED_TRACE(row.score);
    Score() = row.score;
    Referee().BottleChangeStateByBottleLevelScore();
    EXPECT_FLOAT_EQ(Glass().BlendWeight(0), row.weight);
    EXPECT_FLOAT_EQ(Green(), row.green);
    RunSeconds(2);
    // RunUntil tells whether the bottle tilted within the second, so one comparison covers the
    // stages that joggle and those that must stay still.
    EXPECT_EQ(RunUntil([] { return Tilt() > 0.01f; }, 1), row.joggles);
    EXPECT_EQ(Referee().aiAni->StateName(), row.joggles ? "cower" : "watch");
  }
  // Below red again her fear goes with the swelling, though the bottle keeps its colour and its joggle.
  Score() = kRed - 1;
  Referee().BottleChangeStateByBottleLevelScore();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Glass().BlendWeight(0), 0.4f);
  EXPECT_EQ(Referee().aiAni->StateName(), "watch");
}

TEST_F(ShakeTest, AJoggleThatIsRestartedAgainAndAgainDoesNotTipTheBottleOver) {
  AwaitTurn();
  for (int restart = 0; restart < 50; ++restart) {
    // Each restart comes while the last joggle is still under way. If a joggle took the tilted
    // pose as its rest, the error would add up over 50 restarts; the limit of 0.12 is about 7
    // degrees.
    BottleControl::Instance()->BottleJoggle(4);
    RunFrames(4);
    ASSERT_LT(Tilt(), 0.12);
  }
  Broadcast(Msg::BottleStopJoggle);
  RunFrames(4);
  EXPECT_EQ(Tilt(), 0);
}

TEST_F(ShakeTest, OnePressOfTheButtonPassesOnceAndSheFearsOnlyARedBottle) {
  for (const auto& [score, line] : {std::pair{kRed - 1, "20406"}, std::pair{kRed, "20407"}}) {
    AwaitTurn();
    Score() = score;
    // Each tap goes through the handling that brings up the button. If that added one more click
    // handler every time, a single press would pass repeatedly and cost more than the one point
    // checked below.
    for (int press = 0; press < 4; ++press) Tap(kFinger);
    // Drops what was said earlier, so that the comparison below sees the line of this pass alone.
    said.clear();
    Pass();
    EXPECT_FALSE(IsShown(kGive));
    const Vec3 before = Bottle().Position();
    ASSERT_TRUE(RunUntil([] { return Referee().isAIShaking; }, 1));
    EXPECT_EQ(said, std::vector<std::string>{line});
    EXPECT_EQ(Score(), score - 1);
    // Both hands have gone to meet in the middle.
    EXPECT_GT(glm::distance(Referee().playerHand->Position(), before), 2);
    EXPECT_CLOSE(Bottle().Position(), Referee().playerHand->Position(), 0.3f);
  }
}

TEST_F(ShakeTest, SheIsSprayedWhenHerShakeBurstsIt) {
  AwaitTurn();
  // Passing costs a point, so 73 becomes 72 and her shake has to add at least 10 to reach 82.
  Score() = kBursting - 9;
  Pass();
  ASSERT_TRUE(RunUntil([] { return Referee().isPlayerWin; }, 6));
  EXPECT_NEAR(SecondsToWinWindow(), 6, 0.1);
  EXPECT_FALSE(Referee().isplayerLose || Referee().isPlayerCanAction);
  EXPECT_EQ(said.back(), "20409");
  ExpectBottleSpentOnTheTable();
}

TEST_F(ShakeTest, HeIsSprayedWhenHisStrokeBurstsItAndTheNextGameStartsClean) {
  AwaitTurn();
  Score() = kBursting - 1;
  Press();
  // The first stroke takes 81 to 82 and bursts the bottle. The two turns after it must add
  // nothing.
  Move({20, -20, 20});
  EXPECT_EQ(Score(), kBursting);
  EXPECT_TRUE(Referee().isplayerLose && !Referee().isPlayerWin);
  EXPECT_FALSE(IsShown(kGive));
  EXPECT_NEAR(SecondsToWinWindow(), 8, 0.1);
  EXPECT_EQ(said.back(), "20408");
  EXPECT_NE(Ui("ShakeMainView").GetInChildren<ParticleSystem>(), nullptr);
  ExpectBottleSpentOnTheTable();

  // The handle does not keep the bottle alive: it turns false once the object is destroyed, which
  // shows that the next game has cleared it away.
  const Handle<Object> spent = Bottle();
  API::LoadMap("Shake", MapBase::lastCfgLevel);
  MapBase::ins->OnStart();
  RunFrames();
  EXPECT_FALSE(spent);
  EXPECT_EQ(Ui("ShakeMainView").GetInChildren<ParticleSystem>(), nullptr);
}

TEST_F(ShakeTest, EveryBottleComesUpAndSpraysItsOwnDrink) {
  std::set<std::string> bottles;
  std::set<float> sprays;
  // The bottle changes from game to game, so the map is opened until four names have turned up, or
  // 40 times at most.
  for (int game = 0; game < 40 && bottles.size() < 4; ++game) {
    OpenMap("Shake");
    bottles.insert(Referee().currentLevelsBottleName);
    // Setting the bursting score and updating the bottle sets off the spray at once, without
    // playing a turn.
    Score() = kBursting;
    Referee().BottleChangeStateByBottleLevelScore();
    // The blue channel of the first colour is enough to tell the four drinks apart.
    sprays.insert(Bottle().Child("FirePoint").Child(0).Require<ParticleSystem>("Drink").style.colors.front().b);
  }
  EXPECT_EQ(bottles.size(), 4);
  EXPECT_EQ(sprays.size(), 4);
}

}  // namespace
}  // namespace nayvo
