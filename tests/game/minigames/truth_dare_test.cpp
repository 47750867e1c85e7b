/*
 * Walks the truth-or-dare levels through every choice they offer, and tests the bottle and the HUD
 * by themselves. The walk is a search: each run follows a list of picks, queues the alternatives
 * it passes, and has to end in a win. OpenStage serves the remaining tests by switching the
 * level's tree off, so that they can call the spin, the dialogs and the buttons directly.
 */
#include "game/minigames/truth_dare/truth_dare.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/time/clock.h"
#include "framework/common.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/truth_dare/truth_dare_view.h"
#include "support/maps.h"
#include "support/pointer.h"
#include "support/trees.h"

namespace nayvo {
namespace {

using namespace test;

// Gives the buttons that can be tapped now, in the order of the panel. The modes take precedence
// when shown; otherwise the choices are used, and the result is empty if none is active.
std::vector<Object*> Offers() {
  std::vector<Object*> buttons =
      Ui(IsShown("TruthDareView/Modes") ? "TruthDareView/Modes" : "TruthDareView/Choices").Children();
  std::erase_if(buttons, [](const Object* button) { return !button->IsActive(); });
  return buttons;
}

class TruthDareTree : public testing::TestWithParam<int> {
 protected:
  /// Makes these picks and then always the first, and notes the other ways that it passes after them.
  void Walk(std::vector<size_t> picks) {
    const auto& game = OpenLevel<TruthDare>(GetParam());
    const Object& stage = game.GetObject();
    std::set<bool> sides;
    for (size_t step = 0;; ++step) {
      ASSERT_TRUE(RunUntil([] {
        ExpectNoBlankText("TruthDareView");
        return IsShown("EndView") || !Offers().empty();
      }));
      if (IsShown("EndView")) break;
      sides.insert(stage.Child("bottle").Forward().z > 0);
      // Past its given picks the walk takes the first button and queues the others. With three
      // buttons it queues the path so far ending in 2 and in 1, and the countdown leaves 0 for
      // itself, so no path is queued twice.
      if (step == picks.size()) {
        picks.push_back(Offers().size());
        while (--picks.back() > 0) ways_.push_back(picks);
      }
      Tap(*Offers().at(picks[step]));
    }
    EXPECT_EQ(sides.size(), 2u) << "the bottle picks each of them";
    EXPECT_FALSE(stage.Child("bucket").IsActive());
    labels_.insert(game.dq_levelend_v3);
  }

  // Starts with one empty path, without which there would be nothing to walk.
  std::vector<std::vector<size_t>> ways_{{}};
  std::set<int> labels_;
};

// A missing trigger, effect or variable is a counted error, which fails the test.
TEST_P(TruthDareTree, EveryPathEndsInAWin) {
  LaunchGame();
  HurryTheGame();
  // Goes by index and reads the size anew each time, because Walk adds to the list as it runs.
  // Growth may move the elements, which is why Walk takes its picks by value.
  for (size_t i = 0; i < ways_.size() && !HasFailure(); ++i) Walk(ways_[i]);
  EXPECT_GE(ways_.size(), 16u);
  EXPECT_THAT(labels_, testing::IsSupersetOf({1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Level, TruthDareTree, testing::Values(1007, 1016, 1022, 1030, 1040, 1047, 1055),
                         testing::PrintToStringParamName());

/// A game whose tree is switched off, so that the test can work the bottle and the HUD.
TruthDare& OpenStage() {
  LaunchGame();
  auto& game = OpenLevel<TruthDare>(1063);
  game.treeController->SetEnabled(false);
  RunSeconds(1);
  return game;
}

TEST(TruthDare, ASpinTurnsBackwardsForFourSecondsAndStopsAtItsSide) {
  TruthDare& game = OpenStage();
  const Object& bottle = game.GetObject().Child("bottle");
  // Covers a change of side in both directions and a spin that ends on the side where it began.
  for (const bool toGirl : {true, false, false, true}) {
    bool over = false;
    float turned = 0, yaw = bottle.Euler().y;
    const double start = Clock::Time();
    game.Start(game.RotateBottle(toGirl, [&] { over = true; }));
    ASSERT_TRUE(RunUntil([&] {
      const float before = std::exchange(yaw, bottle.Euler().y);
      // The remainder takes the shorter way round: from 10 to 350 degrees counts as -20, not 340.
      // The sum is right as long as a frame turns less than half a circle.
      turned += std::remainder(yaw - before, 360.f);
      return over;
    }));
    EXPECT_NEAR(Clock::Time() - start, 4, 0.05);
    EXPECT_LE(turned, -11 * 360);
    // The bottle may stop up to 30 degrees off its side, 0 for her and 180 for him; the extra 0.01
    // absorbs rounding.
    EXPECT_LE(std::abs(std::remainder(yaw - (toGirl ? 0 : 180), 360.f)), 30.01f);
  }
}

TEST(TruthDareView, AnEarlierLinesTimerHidesALaterOneAndClosingDropsTheRest) {
  OpenStage();
  std::string ended;
  TruthDareView& view = *TruthDareView::Instance;
  view.ShowDialog("20304", false, 1, [&] { ended += "a"; });
  view.ShowDialog("20305", false, 2, [&] { ended += "b"; });
  view.ShowDialog("20303", true, 3, [&] { ended += "c"; });
  EXPECT_EQ(Ui("TruthDareView/Bottom/Text").Require<Text>().text, Common::GetString("20305"));
  // The first line's timer runs out at 1 s and hides the panel, although the second line was due
  // to stay until 2 s.
  RunSeconds(1.1f);
  EXPECT_FALSE(IsShown("TruthDareView/Bottom"));
  RunSeconds(1);
  // Closes at about 2.1 s, after the second callback and before the third is due at 3 s, so "c" is
  // never added.
  UiHandle::CloseAllWindows();
  RunSeconds(2);
  EXPECT_EQ(ended, "ab");
  EXPECT_FALSE(TruthDareView::Instance);
}

TEST(TruthDareView, APickMayOfferFreshButtonsAtOnce) {
  OpenStage();
  TruthDareView& view = *TruthDareView::Instance;
  view.CreatSelect(0, "20321", {});
  view.CreatSelect(1, "20322", [&](int index) {
    view.CreatSelect(index, "20324", [&](int) { view.CreatMode([&](int) { view.CreatMode({}); }); });
  });
  // Two choices, then the one made by the second's callback, then two rounds of modes. Buttons
  // created inside a callback have to outlast the clearing of the panel that was just used.
  for (const size_t count : {2, 1, 2, 2}) {
    RunFrames(2);
    ASSERT_EQ(Offers().size(), count);
    Tap(*Offers().back());
  }
  EXPECT_TRUE(Offers().empty());
}

}  // namespace
}  // namespace nayvo
