#include <gmock/gmock.h>

#include <set>

#include "engine/ui/controls/slider.h"
#include "game/minigames/guess/guess.h"
#include "game/minigames/place/place.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;
using STATE = Role::STATE;
using testing::ElementsAre;

/// Her choice is random, so a test that needs one opens the level again; with a fixed seed a few openings do.
constexpr int kMostOpenings = 20;

double ShareOfYes(const YesNoModel& model) {
  constexpr int kDraws = 20000;
  int yes = 0;
  for (int i = 0; i < kDraws; ++i) yes += model.GetNpcSelect();
  return 100.0 * yes / kDraws;
}

TEST(YesNoModel, LeansOnTheLastRoundAndOnStreaks) {
  struct Case {
    int rounds;
    bool decision, secondHalf;
    double percent;
  };
  const Case cases[] = {{0, true, true, 50},  {1, true, true, 59.25}, {2, false, true, 40.75}, {3, false, false, 70},
                        {3, true, false, 39}, {4, false, true, 20},   {5, true, true, 99},     {12, false, false, 0}};
  for (const Case& each : cases) {
    YesNoModel model;
    for (int i = 0; i < each.rounds; ++i) model.Record(each.decision, each.decision, each.secondHalf);
    EXPECT_NEAR(ShareOfYes(model), each.percent, 1.2) << each.rounds << " rounds";
  }
}

TEST(YesNoModel, ASecondLineBelongsToTheLastExchangeThatHadOne) {
  YesNoModel model;
  EXPECT_EQ(model.GetTalkId(0), "");
  EXPECT_EQ(model.GetTalkId(4), "10013");
  model.GetTalkId(5);
  EXPECT_EQ(model.GetTalkId(0), "10014");
}

struct Outcome {
  bool yes, edible;
  /// The eater's last reaction.
  STATE reaction;
};

class YesNoOutcome : public testing::TestWithParam<Outcome> {
 protected:
  /// Opens the level again and again until she has decided as the test wants.
  template <class Game>
  Game& OpenWithDecision(int level, bool decision) {
    LaunchGame();
    for (int tries = 0; tries < kMostOpenings; ++tries) {
      auto& game = OpenLevel<Game>(level);
      RunSeconds(3);
      if (game.NpcSelectYes() == decision) return game;
    }
    throw std::runtime_error(fmt::format("she never decided {} in {} openings", decision, kMostOpenings));
  }

  void ExpectReactionAndWin(const Role& eater, bool evil) {
    std::vector<bool> steps;
    const Tracked listening;
    MsgHandle::Instance().Add(Msg::ADD_EVIL, &listening, [&](bool add) { steps.push_back(add); });
    ASSERT_TRUE(RunUntil([&] { return !steps.empty(); }));
    RunSeconds(1.5f);
    EXPECT_EQ(eater.state(), GetParam().reaction);
    EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); }, 4));
    EXPECT_THAT(steps, ElementsAre(evil));
  }
};

TEST_P(YesNoOutcome, GuessPlaysItOut) {
  const auto [yes, edible, reaction] = GetParam();
  const Object& map = OpenWithDecision<Guess>(1009, yes).GetObject();
  PressAndMove(ScreenPointOf(map.Child(edible ? "itemCon/buding" : "itemCon/lemon")),
               ScreenPointOf(map.Child("targetPoint")));
  Release();
  ExpectReactionAndWin(map.Require<Role>("Role"), yes != edible);
}

TEST_P(YesNoOutcome, PlacePlaysItOutAndTakesOneAnswer) {
  const auto [yes, edible, reaction] = GetParam();
  const Object& map = OpenWithDecision<Place>(1002, edible).GetObject();
  ASSERT_TRUE(RunUntil([] { return IsShown("PlaceMainView/btns"); }));
  RunSeconds(0.5f);
  EXPECT_EQ(IsShown("PlaceMainView/shouzhi_zuo"), edible) << "the lesson points at the right answer";
  Tap(Ui(yes ? "PlaceMainView/btns/Yes" : "PlaceMainView/btns/No"));
  Tap(Ui(yes ? "PlaceMainView/btns/No" : "PlaceMainView/btns/Yes"));
  ExpectReactionAndWin(map.Require<Role>("SelfRole"), yes == edible);
}

INSTANTIATE_TEST_SUITE_P(, YesNoOutcome,
                         testing::Values(Outcome{true, true, STATE::happy}, Outcome{true, false, STATE::vomit},
                                         Outcome{false, true, STATE::miss}, Outcome{false, false, STATE::happy}),
                         [](const auto& test) {
                           return fmt::format("{}To{}", test.param.yes ? "Yes" : "No",
                                              test.param.edible ? "Treat" : "Nasty");
                         });

TEST(Guess, AFoodDroppedOffThePlateGoesBackAndTheLessonPointsAtHerRegret) {
  LaunchGame();
  const auto& game = OpenLevel<Guess>(1001);
  RunSeconds(2.5f);
  EXPECT_EQ(IsShown("MainView/shouzhi_zuo"), game.NpcSelectYes()) << "the chilli is on the left";
  EXPECT_NE(IsShown("MainView/shouzhi_you"), game.NpcSelectYes());

  const Object& chilli = game.GetObject().Child("itemCon/pepper");
  const Vec3 home = chilli.Position();
  PressAndMove(ScreenPointOf(chilli), {40, 800});
  EXPECT_GT(chilli.Position().y, home.y + 1);
  Release();
  RunSeconds(0.4f);
  EXPECT_CLOSE(chilli.Position(), home, 1e-4f);
  EXPECT_FALSE(IsShown("MainView/Tip"));
}

TEST(Guess, TheLessonPointsAtEveryFoodSheWouldRegret) {
  LaunchGame();
  // Two treats: her yes leaves nothing to regret, and her no both.
  const_cast<LevelTemplate*>(LevelTemplate::Tem(1001, 1))->items = "cake,doughnuts";
  std::set<bool> decisions;
  for (int tries = 0; decisions.size() < 2 && tries < kMostOpenings; ++tries) {
    const auto& game = OpenLevel<Guess>(1001);
    RunSeconds(2.5f);
    const bool regrets = !game.NpcSelectYes();
    decisions.insert(game.NpcSelectYes());
    EXPECT_EQ(IsShown("MainView/shouzhi_zuo"), regrets);
    EXPECT_EQ(IsShown("MainView/shouzhi_you"), regrets);
    EXPECT_EQ(game.GetObject().Child("table/candian").IsActive(), regrets);
  }
  EXPECT_EQ(decisions.size(), 2u) << "she never answered both ways";
}

/// Runs until the game has the HUD take its round's step, and then for that much longer.
void RunPastTheRoundsEffect(float seconds) {
  bool stepping = false;
  const Tracked listening;
  MsgHandle::Instance().Add(Msg::Show_Evil_Eff, &listening, [&] { stepping = true; });
  EXPECT_TRUE(RunUntil([&] { return stepping; }));
  RunSeconds(seconds);
}

/// Plays an open serving level up to the answer, which takes the round to its effect.
void AnswerServingRound(const MapBase&) {
  ASSERT_TRUE(RunUntil([] { return IsShown("PlaceMainView/btns"); }));
  RunSeconds(0.5f);
  Tap(Ui("PlaceMainView/btns/Yes"));
}

void AnswerServing() { AnswerServingRound(OpenLevel<Place>(1002)); }

/// Plays an open guessing level up to the guess, which takes the round to its effect.
void AnswerGuessingRound(const MapBase& level) {
  const Object& map = level.GetObject();
  RunSeconds(3);
  PressAndMove(ScreenPointOf(map.Child("itemCon/buding")), ScreenPointOf(map.Child("targetPoint")));
  Release();
}

/// The rounds that a HUD's counter shows as played.
int CountedRounds(const Object& hud) {
  int counted = 0;
  for (const Object* pip : hud.Child("pro/con").Children()) counted += pip->Child(0).IsActive();
  return counted;
}

struct OutOfSight {
  int counted;
  /// The win window opened after the pause that ends a level's last round.
  bool won;
};

/// Hides a HUD that long after its round's effect began, and sees what comes of the round.
OutOfSight RoundOutOfSight(const std::string& hud, float hiddenAfter) {
  // The icon grows for 0.3 s, the gauge then steps for 0.4 s, and 1.5 s later the level goes on.
  constexpr float kRoundEnd = 2.2f;
  constexpr float kMargin = 1;
  Object& window = Ui(hud);
  RunPastTheRoundsEffect(hiddenAfter);
  window.SetActive(false);
  const bool won = RunUntil([] { return IsShown("EndView"); }, kRoundEnd - hiddenAfter + kMargin);
  return {CountedRounds(window), won};
}

TEST(YesNoHud, TheServingGamePlaysARoundOutOfSightToItsEndAndTheGuessingGameDoesNot) {
  LaunchGame();
  // Hidden while the icon grows, and while the gauge steps.
  for (const float hiddenAfter : {0.1f, 0.4f}) {
    AnswerGuessingRound(OpenLevel<Guess>(1009));
    const OutOfSight guessing = RoundOutOfSight("MainView", hiddenAfter);
    EXPECT_EQ(guessing.counted, 0) << hiddenAfter;
    EXPECT_FALSE(guessing.won) << hiddenAfter;

    AnswerServing();
    const OutOfSight serving = RoundOutOfSight("PlaceMainView", hiddenAfter);
    EXPECT_EQ(serving.counted, 1) << hiddenAfter;
    EXPECT_TRUE(serving.won) << hiddenAfter;
  }
}

TEST(YesNoHud, AServingRoundOutOfSightEndsWithItsLevel) {
  LaunchGame();
  AnswerServing();
  RunPastTheRoundsEffect(0.1f);
  OpenLevel<Guess>(1009);
  RunSeconds(3);
  EXPECT_FALSE(IsShown("EndView")) << "the serving level's win must not end the guessing one";
  EXPECT_TRUE(IsShown("MainView"));
}

TEST(YesNoHud, ARoundOfALevelThatHasGoneMovesNothingInTheSameLevelOpenedAgain) {
  struct Case {
    int level;
    const char* hud;
    void (*answer)(const MapBase&);
  };
  const Case cases[] = {{1002, "PlaceMainView", AnswerServingRound}, {1009, "MainView", AnswerGuessingRound}};
  LaunchGame();
  for (const auto& [level, hud, answer] : cases) {
    answer(OpenLevel(level));
    // The icon has grown and the gauge steps.
    RunPastTheRoundsEffect(0.4f);
    const MapBase& again = OpenLevel(level);
    // Longer than the old round's steps and its pause would take.
    RunSeconds(2);
    EXPECT_EQ(Ui(hud).Child("Slider").Require<Slider>().Value(), 0) << hud;
    EXPECT_EQ(CountedRounds(Ui(hud)), 0) << hud;
    answer(again);
    EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); })) << hud << "'s own round must win its level";
  }
}

}  // namespace
}  // namespace nayvo
