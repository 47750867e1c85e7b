/*
 * Takes pictures of the mime, then reads the right index from the map and taps the button with
 * that index, or the following one to lose.
 */
#include "game/minigames/guess_the_action/guess_the_action.h"
#include "game/minigames/guess_the_action/guess_the_action_view.h"
#include "playtest/player.h"

namespace nayvo::playtest {
namespace {

/// Watches for a while, and taps the right answer or the one after it.
struct GuessTheActionPlayer : Player {
  bool CanLose() const override { return true; }

  void Play(Pilot& pilot, MapBase& map, bool lose) override {
    pilot.Wait(1.4f);
    pilot.Shot("greeting");
    const Object& first = pilot.WaitForUi("GuessTheActionView/Buttons/LeftTopBtn");
    // The button can be in the UI while its scale is still 0, hence this second wait.
    pilot.WaitFor("the answers to grow in", [&] { return first.LocalScale().x > 0; });
    for (const char* moment : {"mime-a", "mime-b", "mime-c"}) {
      pilot.Wait(1.1f);
      pilot.Shot(moment);
    }
    const auto& buttons = GuessTheActionView::kButtonNames;
    const int answer = dynamic_cast<GuessTheAction&>(map).Mime().rightIndex + (lose ? 1 : 0);
    // The remainder wraps the losing choice: with four buttons, a right answer of 3 turns into 4 %
    // 4 = 0.
    pilot.Tap(std::string("GuessTheActionView/Buttons/") + buttons[answer % buttons.size()]);
    pilot.Wait(0.9f);
    pilot.Shot("reaction");
  }
};

NAYVO_REGISTER(Player, GuessTheActionPlayer);

}  // namespace
}  // namespace nayvo::playtest
