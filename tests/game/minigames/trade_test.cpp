/*
 * Tests the haggling game at two levels. Some tests call the opponent's decisions and valuations
 * directly, thousands of times, and compare the shares of the answers. The others play through the
 * screen by tapping goods and buttons, waiting with AwaitTurn between moves, and follow the deal
 * to its win or loss. SetAdvantage ties the two together, as it sets the price difference that her
 * answers depend on.
 */
#include "game/minigames/trade/trade.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/physics/rigid_body.h"
#include "engine/ui/controls/slider.h"
#include "game/minigames/trade/trade_view.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;
using Operate = TradeRole::Operate;
using enum TradeRole::Operate;

// Enough for a tolerance of 3 percent, or 120 draws: at a share of 0.4 the standard deviation is
// about 31.
constexpr int kDraws = 4000;

/// A game in which she has made her opening move.
class TradeTest : public testing::Test {
 protected:
  void SetUp() override {
    LaunchGame();
    Open(1004);
  }

  void Open(int level) {
    // Opening a level replaces the roles, so the raw pointers are fetched again before anything
    // uses them.
    game = &OpenLevel<Trade>(level);
    boy = game->boy.Get();
    girl = game->girl.Get();
    AwaitTurn();
  }

  void AwaitTurn() {
    // The end of the game also stops the wait, since his turn may not come round again.
    ASSERT_TRUE(RunUntil([&] { return !boy->isHandOver() || TradeRole::isGameover; }, 8));
  }
  void Press(const char* button) { Tap(ScreenPointOf(boy->GetObject().Child(button))); }
  // The advantage is what he offers above what she offers. If her side is worth 40, an advantage
  // of -5 sets his to 35.
  void SetAdvantage(int advantage) { girl->otherPrice = girl->selfPrice + advantage; }
  // Cells are named after the goods' keys, so the slot is looked up in the present hand at every
  // call.
  Object& Cell(int slot) {
    return Ui(fmt::format("TradeView/Scroll View/Viewport/Content/{}", boy->goodsList()[slot]->key));
  }

  Trade* game = nullptr;
  TradeRole* boy = nullptr;
  TradeRole* girl = nullptr;
};

TEST_F(TradeTest, SheDecidesAtHerThresholds) {
  girl->tradeAiTemplate = TradeAITemplate::Tem(1003);  // Asks up to -5, accepts from 10, and offers from 60.
  struct Case {
    Operate his;
    int advantage;
    Operate hers;
    double share;
  };
  const Case cases[] = {{none, -99, place, 1},  {place, -5, add, 1}, {place, -4, place, .4}, {place, 59, place, .4},
                        {place, 60, agree, .7}, {add, -4, place, 1}, {agree, 10, agree, 1}};
  for (const Case& each : cases) {
    SetAdvantage(each.advantage);
    std::map<Operate, int> answers;
    for (int i = 0; i < kDraws; ++i) ++answers[girl->Decide(each.his)];
    EXPECT_NEAR(answers[each.hers], each.share * kDraws, kDraws * .03) << "at " << each.advantage;
    // Rules out the wrong one of the two answers. At -4 about 1600 draws place goods, so agree
    // must not occur and the other 2400 or so ask for more. Where she always asks, both must be
    // zero.
    EXPECT_EQ(answers[place] + answers[agree], each.hers == add ? 0 : answers[each.hers]) << "else she asks for more";
  }
  SetAdvantage(-5);
  EXPECT_EQ(girl->Decide(add), add);
  SetAdvantage(9);
  // She remembers between calls: at the same advantage the first Agree makes her ask for more and
  // the second makes her reject, so these two lines cannot be swapped.
  EXPECT_EQ(girl->Decide(agree), add);
  EXPECT_EQ(girl->Decide(agree), reject);
}

TEST_F(TradeTest, SheValuesGoodsByWhimAndByLove) {
  // Price 40 with a whim of 35 to 44, of which she loves only the first.
  for (const auto& [key, love] : {std::pair{1005, 30}, {1009, 0}}) {
    const GoodsTemplate* goods = GoodsTemplate::Tem(key);
    while (boy->goodsList()[2] != goods) boy->RefreshGoodList(0);
    std::set<int> values;
    int disliked = 0;
    for (int i = 0; i < kDraws; ++i) {
      // Starting below zero by the amount of her love cancels it out, so both goods must give the
      // same set of values.
      girl->otherPrice = -love;
      boy->NpcCalculateRolePrice(key);
      values.insert(girl->otherPrice);
      disliked += girl->otherPrice < goods->price;
    }
    // The high values are the price of 40 plus the whim, 75 to 84. The low ones, 18 to 23, lie
    // under the price and are counted as disliked, about a quarter of the draws.
    EXPECT_THAT(values, testing::ElementsAre(18, 19, 20, 21, 22, 23, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84));
    EXPECT_NEAR(disliked, kDraws / 4, kDraws * .03);
  }
}

TEST_F(TradeTest, AHandStaysFourDifferentGoodsAsThePoolIsRefilled) {
  for (int i = 0; i < 200; ++i) {
    // Takes the four slots in turn, and 200 throws use up the pool again and again. The goods just
    // thrown must not come straight back.
    const GoodsTemplate* thrown = boy->goodsList()[i % 4];
    boy->RefreshGoodList(thrown->key);
    const std::set hand(boy->goodsList().begin(), boy->goodsList().end());
    ASSERT_EQ(hand.size(), 4u);
    ASSERT_FALSE(hand.contains(thrown));
  }
}

TEST_F(TradeTest, HerGiftRestoresHerPatienceAndItsEndLosesTheLevel) {
  // She bears two poor offers in a row. At 0 she places goods of her own, which restores her
  // patience for two more, and the Agree after those loses.
  for (const int advantage : {-99, -99, 0, -99, -99}) {
    SetAdvantage(advantage);
    Press("Add");
    AwaitTurn();
    EXPECT_EQ(girl->operate, advantage < 0 ? add : place);
  }
  Press("Agree");
  EXPECT_TRUE(RunUntil([] { return IsShown("GameoverView"); }, 3));
  EXPECT_TRUE(IsShown("TradeView"));
}

TEST_F(TradeTest, EveryOpponentCanBeWonOverAndADealIsFinal) {
  for (const TradeAITemplate* taste : TradeAITemplate::Lis()) {
    Open(1004);
    girl->tradeAiTemplate = taste;
    // Throws goods until his lead reaches the point from which this opponent accepts an Agree.
    while (girl->otherPrice - girl->selfPrice < taste->passivetrade) {
      Tap(Cell(0));
      AwaitTurn();
    }
    Press("Agree");
    AwaitTurn();
    // The deal is struck, so this press must leave his operation at agree.
    Press("Reject");
    EXPECT_TRUE(boy->isHandOver() && girl->isHandOver());
    EXPECT_EQ(boy->operate, agree);
    EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); }, 4)) << taste->key;
  }
}

TEST_F(TradeTest, OneTapIsOneThrowAndGoodsThatNeverLandStillPassTheTurn) {
  // Without the table the goods have nothing to land on, so the turn has to pass by time alone.
  game->GetObject().Child("table").SetActive(false);
  const int price = boy->goodsList()[0]->price;
  const int balance = price - boy->otherPrice;
  Tap(Cell(0));
  // The newest body is the one just thrown; moving it far away makes sure that it never lands.
  RigidBody::All().back()->GetObject().SetPosition({50, 0, 0});
  Tap(Cell(1));
  Press("Reject");
  RunSeconds(2.6f);
  EXPECT_EQ(boy->selfPrice, price);
  EXPECT_TRUE(boy->isHanding());
  EXPECT_FLOAT_EQ(Ui("TradeView/pro/Slider").Require<Slider>().Value(), TradeView::BalanceOf(balance));
  // He is still handing over after 2.6 s, and her turn begins within the next half second.
  EXPECT_TRUE(RunUntil([&] { return girl->isHanding(); }, 0.5f));
}

TEST_F(TradeTest, AHeapOfGoodsStaysOnTheTableAndLeavesTheButtonsFree) {
  while (RigidBody::All().size() < 30) {
    // Level prices on every turn keep the bargaining open while the heap grows.
    SetAdvantage(0);
    RigidBody::All().size() % 2 ? Tap(Cell(0)) : Press("Add");
    AwaitTurn();
  }
  RunSeconds(3);
  const Vec3 top = game->GetObject().Child("table").Position();
  for (const RigidBody* goods : RigidBody::All()) {
    const Vec3 place = goods->GetObject().Position() - top;
    EXPECT_TRUE(place.y > 0 && std::abs(place.x) < 1.5f && std::abs(place.z) < 1.6f) << Show(place);
  }
  // Shows that the heap does not cover the button.
  Press("Reject");
  EXPECT_TRUE(RunUntil([] { return IsShown("GameoverView"); }, 1));
}

TEST(TradeView, TheBalanceIsSteepestNearEven) {
  // The value rises by 1/240 a point up to 40, by 1/360 on average from there to 100, and by 1/540
  // beyond: 101 gives 1/3 + 1/540, and 280 gives 1/3 + 180/540 = 2/3. Negative differences mirror
  // this.
  const std::pair<int, float> cases[] = {{0, 0},         {20, 1 / 12.f},   {-40, -1 / 6.f},
                                         {100, 1 / 3.f}, {101, .3351852f}, {-280, -2 / 3.f}};
  for (const auto& [difference, value] : cases)
    EXPECT_NEAR(TradeView::BalanceOf(difference), value, 1e-6) << difference;
}

}  // namespace
}  // namespace nayvo
