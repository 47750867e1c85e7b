// One game after another, with the HUDs of the earlier ones hidden and still listening.
#include <gmock/gmock.h>

#include <map>

#include "engine/app/input.h"
#include "engine/time/clock.h"
#include "game/minigames/common/level_tools.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;

struct Game {
  const char* map;
  /// A row that it can play, with a lesson where it has one.
  int level;
  const char* hud;
};

constexpr Game kGames[] = {{"Guess", 1001, "MainView"},
                           {"Place", 1002, "PlaceMainView"},
                           {"SecretlyKiss", 1005, "SecretlyKissView"},
                           {"Trade", 1004, "TradeView"},
                           {"Grimace", 1003, "GrimaceMainView"},
                           {"GuessTheAction", 1006, "GuessTheActionView"},
                           {"TruthDare", 1007, "TruthDareView"},
                           {"CuttSugar", 1008, "CuttSugarView"},
                           {"Bubbles", 1004, "BubblesView"},
                           {"Shake", 1001, "ShakeMainView"},
                           {"Slap", 1001, "SlapView"}};

void ListShown(const Object& parent, const std::string& path, std::vector<std::string>& shown) {
  for (const Object* child : parent.Children()) {
    if (!child->IsActive()) continue;
    shown.push_back(path + child->name);
    ListShown(*child, path + child->name + "/", shown);
  }
}

MapBase& Open(const Game& game) {
  MapBase::lastCfgLevel = game.level;
  return OpenMap(game.map);
}

TEST(Succession, AHudOpensAsItFirstDidWhateverItWasLeftInAndHasHeardSince) {
  LaunchGame();
  RunSeconds(1);
  Clock::SetTimeScale(4);
  std::map<std::string, std::vector<std::string>> atFirst;
  for (int pass = 0; pass < 2; ++pass) {
    for (const Game& game : kGames) {
      Open(game);
      ASSERT_TRUE(RunUntil([&] { return IsShown(game.hud); })) << game.hud;
      std::vector<std::string> shown;
      ListShown(Ui(game.hud), "", shown);
      EXPECT_EQ(shown, atFirst.try_emplace(game.hud, shown).first->second) << game.hud;
      if (pass > 0) continue;
      // Far enough for the guides and buttons to be up, and then left with the finger down.
      RunSeconds(3.2f);
      PressAndMove(Screen::Size() / 2.f, Screen::Size() / 2.f + 20.f);
      Open(kGames[0]);
      Release();
    }
  }
}

TEST(Succession, AGameLeftAtAnyMomentLeavesTheNextAlone) {
  LaunchGame();
  RunSeconds(1);
  Clock::SetTimeScale(8);
  const Vec3 view = SceneCamera().GetObject().Position();
  for (const Game& game : kGames) {
    for (const float seconds : {0.1f, 0.4f, 2.f}) {
      SCOPED_TRACE(fmt::format("{} after {} s", game.map, seconds));
      Open(game);
      // The longest run stops in the middle of the game's transition, if it has one.
      RunUntil([] { return IsShown("MaskView"); }, seconds);
      Open(kGames[0]);
      RunSeconds(0.5f);
      EXPECT_CLOSE(SceneCamera().GetObject().Position(), view, 1e-4f);
      for (const Game& other : kGames) EXPECT_EQ(IsShown(other.hud), &other == &kGames[0]) << other.hud;
      EXPECT_FALSE(IsShown("MaskView") || IsShown("EndView") || IsShown("GameoverView"));
    }
  }
}

}  // namespace
}  // namespace nayvo
