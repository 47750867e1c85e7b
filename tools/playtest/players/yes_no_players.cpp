/*
 * Plays two short games straight through: wait for the choice, make it at random, then take
 * pictures at set moments. Both ignore the wish to lose, as the outcome is left to the draw and
 * the map.
 */
#include "engine/time/random.h"
#include "playtest/player.h"

namespace nayvo::playtest {
namespace {

/// Tosses a coin for the food, so that seeds and levels bring all four outcomes.
struct GuessPlayer : Player {
  void Play(Pilot& pilot, MapBase& map, bool) override {
    const Object& foods = map.GetObject().Child("itemCon");
    pilot.WaitFor("the foods", [&] { return foods.ChildCount() == 2; });
    pilot.Wait(2);
    pilot.Shot("choosing");
    // Both ends of the drag are aimed 0.25 above the objects' positions, in the world and before
    // projection.
    const Vec3 middle = kUp * 0.25f;
    const Vec2 food = Pilot::ScreenPointOf(foods.Child(Random::Range(0, 2)).Position() + middle);
    pilot.Drag(food, Pilot::ScreenPointOf(map.GetObject().Child("targetPoint").Position() + middle));
    pilot.WaitForUi("MainView/Tip", 2);
    // Each wait starts from the picture before, so the outcome comes 1 + 1.8 + 3 + 3 = 8.8 seconds
    // after the tip.
    for (const auto& [seconds, moment] :
         {std::pair{1.f, "asking"}, {1.8f, "answer"}, {3.f, "seen"}, {3.f, "outcome"}}) {
      pilot.Wait(seconds);
      pilot.Shot(moment);
    }
  }
};

struct PlacePlayer : Player {
  void Play(Pilot& pilot, MapBase& map, bool) override {
    pilot.WaitForUi("PlaceMainView/btns");
    pilot.Wait(0.8f);
    pilot.Shot("choosing");
    pilot.Tap(Random::Range(0, 2) ? "PlaceMainView/btns/Yes" : "PlaceMainView/btns/No");
    pilot.Wait(1.1f);
    pilot.Shot("answer");
    pilot.WaitFor("him to appear", [&] { return map.GetObject().Child("SelfRole").IsActive(); });
    pilot.Shot("seen");
    pilot.Wait(3.6f);
    pilot.Shot("outcome");
  }
};

NAYVO_REGISTER(Player, GuessPlayer);
NAYVO_REGISTER(Player, PlacePlayer);

}  // namespace
}  // namespace nayvo::playtest
