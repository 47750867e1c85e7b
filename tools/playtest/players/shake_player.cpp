/*
 * Plays turn by turn, led by the flags of the referee: wait for the bottle, wait for leave to act,
 * swipe, then tap Give. A win or a loss breaks the loop, and the pictures of the ending follow in
 * both cases.
 */
#include "engine/app/input.h"
#include "game/minigames/shake/shake_game_ctrl.h"
#include "playtest/player.h"

namespace nayvo::playtest {
namespace {

/// Shakes a little each turn, and passes the bottle once it is deep red. Told to lose, it shakes on and gets soaked,
/// though that too ends in the win window.
class ShakePlayer : public Player {
 public:
  void Play(Pilot& pilot, MapBase&, bool) override {
    const ShakeGameCtrl& referee = *ShakeGameCtrl::Instance();
    Watch(pilot, "rules", 4, 1);
    while (!referee.isplayerLose) {
      // A win is accepted too, so that a game decided during her turn leaves the loop instead of
      // waiting on for the bottle.
      pilot.WaitFor("the bottle", [&] { return referee.isPlayerShaking || referee.isPlayerWin; }, 10);
      if (referee.isPlayerWin) break;
      pilot.Shot("handed-over");
      pilot.WaitFor("the turn", [&] { return referee.isPlayerCanAction; }, 2);
      Watch(pilot, "turn", 1, 0.3f);
      Swipe(pilot, referee);
      // The swipe itself can lose the game, so this is checked before Give is tapped.
      if (referee.isplayerLose) break;
      pilot.Tap("ShakeMainView/Give");
      Watch(pilot, "passing", 1, 0.45f);
      Watch(pilot, "her-turn", 2, 0.7f);
    }
    Watch(pilot, "spray", 4, 0.3f);
    Watch(pilot, "soaked", 6, 0.75f);
  }

 private:
  static void Watch(Pilot& pilot, const std::string& name, int shots, float apart) {
    for (int shot = 0; shot < shots; ++shot) {
      pilot.Wait(apart);
      pilot.Shot(name);
    }
  }

  static void Swipe(Pilot& pilot, const ShakeGameCtrl& referee) {
    constexpr int kStrokes = 9;
    constexpr int kDeepRed = 4;
    const auto goesOn = [&](int stroke) {
      // Below stage 4 a turn stops after 9 strokes, even if the stage is not reached. From stage 4
      // on it stops at once, unless it is to lose: then it goes on while the player can act.
      if (referee.Stage() < kDeepRed) return stroke < kStrokes;
      return pilot.options.lose && referee.isPlayerCanAction;
    };
    pilot.Press(Screen::Size() * Vec2(0.5f, 0.3f));
    for (int stroke = 0; goesOn(stroke); ++stroke) {
      if (stroke > 100) throw Error("the bottle does not go off");
      // Even strokes go to half the height, odd ones back to 0.3, where the press began.
      pilot.MoveTo(Screen::Size() * Vec2(0.5f, stroke % 2 ? 0.3f : 0.5f), 0.15f);
      if (stroke == kStrokes - 1) pilot.Shot("shaking");
    }
    pilot.Release();
  }
};

NAYVO_REGISTER(Player, ShakePlayer);

}  // namespace
}  // namespace nayvo::playtest
