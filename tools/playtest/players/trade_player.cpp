/*
 * Haggles in turns: AwaitTurn waits until the boy may act, then the gap between the girl's two
 * prices decides whether to give a random item or press a button. Goods are tapped in the UI list,
 * while PressButton aims at children of the boy in the scene. The loop ends when AwaitTurn reports
 * that the game is over.
 */
#include "engine/time/random.h"
#include "game/minigames/trade/trade.h"
#include "playtest/player.h"

namespace nayvo::playtest {
namespace {

/// Gives until she is content, asks for more twice, and then shakes on it. To lose, it refuses her first offer.
struct TradePlayer : Player {
  bool CanLose() const override { return true; }

  void Play(Pilot& pilot, MapBase& map, bool lose) override {
    const auto& game = dynamic_cast<Trade&>(map);
    pilot.Wait(1.2f);
    pilot.Shot("opening");
    int asks = 2;
    for (int turn = 1; AwaitTurn(pilot, game); ++turn) {
      if (turn > 40) throw Error("the haggling does not end");
      if (turn == 1) pilot.Shot("first-offer");
      // With an otherPrice of 10, a selfPrice of 7 and a passivetrade of 5, the gap of 3 is too
      // small and goods are given; from 5 up a button is pressed.
      const TradeRole& girl = *game.girl;
      if (lose) {
        PressButton(pilot, game, "Reject");
      } else if (girl.otherPrice - girl.selfPrice < girl.tradeAiTemplate->passivetrade) {
        pilot.Tap(fmt::format("TradeView/Scroll View/Viewport/Content/{}", Random::Pick(game.boy->goodsList())->key));
        pilot.Wait(0.4f);
        pilot.Shot("throw");
      } else {
        // Two visits to this branch press Add, taking asks from 2 to 0, and the third presses
        // Agree. Turns spent giving use up none.
        PressButton(pilot, game, asks-- > 0 ? "Add" : "Agree");
      }
    }
    if (lose) return;
    pilot.Wait(1.6f);
    pilot.Shot("deal");
  }

  /// False once the game is over.
  static bool AwaitTurn(Pilot& pilot, const Trade& game) {
    pilot.WaitFor("his turn", [&] { return TradeRole::isGameover || !game.boy->isHandOver(); });
    if (TradeRole::isGameover) return false;
    if (game.girl->operate != TradeRole::Operate::place) pilot.Shot("her-answer");
    pilot.Wait(0.6f);
    return true;
  }

  static void PressButton(Pilot& pilot, const Trade& game, const std::string& name) {
    pilot.TapAt(Pilot::ScreenPointOf(game.boy->GetObject().Child(name)));
    // Checked before any time passes, so a tap that missed is reported by the button's name.
    if (!game.boy->isHanding()) throw Error("the button {} did not answer", name);
    pilot.Wait(0.33f);
    pilot.Shot(name);
  }
};

NAYVO_REGISTER(Player, TradePlayer);

}  // namespace
}  // namespace nayvo::playtest
