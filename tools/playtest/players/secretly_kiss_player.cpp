/*
 * Presses until a warning shows, lets go, sits out the look and presses again for as long as the
 * game is playing. The game can end during any wait, so IsPlaying() is asked again after each one.
 * Told to lose, it keeps the finger down through the first warning until the game stops.
 */
#include <algorithm>

#include "engine/app/input.h"
#include "engine/render/particle_system.h"
#include "game/minigames/secretly_kiss/secretly_kiss.h"
#include "playtest/player.h"

namespace nayvo::playtest {
namespace {

// Looks for live particles in the direct children alone; a child without a particle system does
// not count.
bool IsWarned(const SecretlyKiss& game) {
  return std::ranges::any_of(game.GetObject().Children(), [](const Object* child) {
    const auto* warning = child->Get<ParticleSystem>();
    return warning && warning->Count() > 0;
  });
}

/// Holds, and later wiggles the finger. It lets go at each warning, unless it means to lose.
struct SecretlyKissPlayer : Player {
  bool CanLose() const override { return true; }

  void Play(Pilot& pilot, MapBase& map, bool lose) override {
    const auto& game = dynamic_cast<SecretlyKiss&>(map);
    for (const char* speaker : {"father", "her", "him"}) {
      pilot.Wait(2);
      pilot.Shot(speaker);
    }
    const Vec2 middle = Pilot::ScreenPointOf(pilot.WaitForUi("SecretlyKissView/Click"));
    pilot.WaitForUi("SecretlyKissView/moveClick");
    pilot.Wait(0.3f);
    pilot.Shot("waiting");
    bool shotLively = false;
    for (int turn = 0; game.IsPlaying(); ++turn) {
      if (turn > 20) throw Error("the kiss does not end");
      pilot.Press(middle);
      while (game.IsPlaying() && !IsWarned(game)) {
        // Each pass has to let time go by, or the loop's conditions could not change: a bare step
        // here, a move of 0.2 seconds on later turns.
        if (turn == 0) pilot.Step();
        // From the middle it goes 40 to the right first, then swings between 40 left and 40 right.
        if (turn > 0) pilot.MoveTo(middle + Vec2(Input::Position().x > middle.x ? -40 : 40, 0), 0.2f);
        // The exchange stands last, so the flag is set when the picture is really due, and one
        // game gives one such picture.
        if (game.IsPlaying() && game.Progress() > 0.8f && !std::exchange(shotLively, true)) pilot.Shot("lively");
      }
      pilot.Wait(0.3f);
      if (turn < 2 && game.IsPlaying()) pilot.Shot("warning");
      if (lose) {
        pilot.WaitFor("the father to see", [&] { return !game.IsPlaying(); });
        pilot.Shot("caught");
      }
      pilot.Release();
      if (game.IsPlaying()) SitOutLook(pilot, turn == 0);
    }
    for (const char* moment : {"ending", "ended"}) {
      pilot.Wait(0.9f);
      pilot.Shot(moment);
    }
  }

  // The waits add up to 0.9 + 2 * 0.5 + 0.5 = 2.4 seconds, with or without pictures.
  static void SitOutLook(Pilot& pilot, bool withShots) {
    pilot.Wait(0.9f);
    for (const char* moment : {"looking", "seen"}) {
      pilot.Wait(0.5f);
      if (withShots) pilot.Shot(moment);
    }
    pilot.Wait(0.5f);
  }
};

NAYVO_REGISTER(Player, SecretlyKissPlayer);

}  // namespace
}  // namespace nayvo::playtest
