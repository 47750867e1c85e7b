/*
 * Plays two gift games through the pointer. Both open with an offer and a close-up, handled by
 * WatchIntro, and finish on the answer in the HUD, handled by WatchReaction. WatchIntro has to run
 * first, because each player dereferences CloseUp() straight after it. The casts are to
 * references, so a player started on another game's map throws at once.
 */
#include "engine/physics/collider.h"
#include "game/minigames/bubbles/bubbles.h"
#include "game/minigames/cutt_sugar/cutt_sugar.h"
#include "playtest/player.h"

namespace nayvo::playtest {
namespace {

void WatchIntro(Pilot& pilot, const GiftGame& game) {
  pilot.Wait(5.5f);
  pilot.Shot("offer");
  pilot.WaitFor("the close-up", [&] { return game.CloseUp() && game.CloseUp()->IsActive(); });
  pilot.Wait(1);
  pilot.Shot("close-up");
}

void WatchReaction(Pilot& pilot, const std::string& hud) {
  pilot.WaitForUi(hud + "/Answer");
  pilot.Wait(0.9f);
  pilot.Shot("reaction");
}

/// Runs a finger along the rows.
struct BubblesPlayer : Player {
  void Play(Pilot& pilot, MapBase& map, bool) override {
    const auto& game = dynamic_cast<Bubbles&>(map);
    WatchIntro(pilot, game);
    const std::vector<Object*> bubbles = game.CloseUp()->Child("con").Children();
    pilot.Press(Pilot::ScreenPointOf(*bubbles.front()));
    for (size_t i = 0; i < bubbles.size(); ++i) {
      // Bubbles whose collider is off are passed over. The finger stays down throughout, so it
      // slides straight on to the next live one.
      if (bubbles[i]->Require<Collider>().IsEnabled()) pilot.MoveTo(Pilot::ScreenPointOf(*bubbles[i]), 0.1f);
      // With 9 bubbles the picture falls at i = 4, whether or not that bubble was live.
      if (i == bubbles.size() / 2) pilot.Shot("popping");
    }
    pilot.Release();
    WatchReaction(pilot, "BubblesView");
  }
};

/// Lets go soon after the red light, unless it means to lose.
struct CuttSugarPlayer : Player {
  bool CanLose() const override { return true; }

  void Play(Pilot& pilot, MapBase& map, bool lose) override {
    const auto& game = dynamic_cast<CuttSugar&>(map);
    WatchIntro(pilot, game);
    const Vec2 middle = Pilot::ScreenPointOf(*game.CloseUp());
    for (int press = 1; !game.IsOver(); ++press) {
      if (press > 20) throw Error("the cut does not end");
      pilot.Press(middle);
      // The game can end while the finger is down, so that ends the wait as well as the light.
      pilot.WaitFor(
          "the red light", [&] { return game.IsOver() || Pilot::Ui("CuttSugarView/Zvk120_Candy10_RedLight"); }, 3);
      // When losing, just the second press is held for 2 seconds; the others still let go after
      // 0.5.
      pilot.Wait(lose && press == 2 ? 2 : 0.5f);
      if (press == 2) pilot.Shot("cutting");
      pilot.Release();
      pilot.Wait(0.2f);
    }
    pilot.Shot("ended");
    WatchReaction(pilot, "CuttSugarView");
  }
};

NAYVO_REGISTER(Player, BubblesPlayer);
NAYVO_REGISTER(Player, CuttSugarPlayer);

}  // namespace
}  // namespace nayvo::playtest
