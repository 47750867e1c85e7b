/*
 * Brings the game to a state from which a command can play. Launch starts it and waits for a map
 * or the home menu, and OpenMap then swaps in a chosen mini-game. PlayLevels and PlayMap build on
 * these and hand over to a Campaign, or to the window's own loop when a person plays.
 */
#include "playtest/commands.h"

#include "data/define.h"
#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "data/tables/level_template.h"
#include "desktop/desktop_app.h"
#include "engine/app/window.h"
#include "framework/ui/talk_view.h"
#include "game/hub/api.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo::playtest {
namespace {

constexpr int kFirstLevel = 1001;

std::string MapOf(int level) { return Define::mapName.at(LevelTemplate::Tem(API::TemplateIdOf(level), 1)->type); }

/// 0 when no level plays it.
int FirstLevelOf(const std::string& map) {
  // Levels are numbered without gaps from 1001, so a count of 50 would end the search at 1050.
  for (int level = kFirstLevel; level < kFirstLevel + Define::LEVEL_CNT; ++level) {
    if (MapOf(level) == map) return level;
  }
  return 0;
}

}  // namespace

DesktopShell& Run::Launch(int level) {
  DesktopShell& shell = app.Launch();
  // Set before AwaitLaunch steps the game towards its first map or menu.
  if (level != 0) UserData::Single().SetCurrLevel(level);
  AwaitLaunch();
  return shell;
}

void Run::AwaitLaunch() {
  pilot.WaitFor("the launch", [] { return MapBase::ins || Pilot::Ui("HomeView"); });
}

void Run::Furnish(int level) {
  FurnitureData& furniture = UserData::Single().furniture();
  for (const auto& [key, piece] : FurnitureTemplate::Dic()) {
    // A piece of exactly the given level is still placed.
    if (piece->level > level) continue;
    furniture.getData.push_back(key);
    furniture.Use(key);
  }
}

void Run::OpenMap(const std::string& name, int level) {
  if (FirstLevelOf(name) == 0) {
    // Each plan of levels has a game that the other lacks.
    const auto other = Define::addNew6Play ? Define::GroupTest::Default : Define::GroupTest::GroupB;
    QuillmoorHelper::ResetConversion(static_cast<int>(other));
  }
  // Looked up again, because the switch of plan above can change which levels play the map. If it
  // is still 0, the map is loaded outside the levels.
  if (level == 0) level = FirstLevelOf(name);
  if (level != 0 && MapOf(level) != name) throw Error("level {} plays {}, not {}", level, MapOf(level), name);
  // Kept to tell the new map from the one that stays loaded until the scene changes.
  const Handle<MapBase> old = MapBase::ins;
  TalkView::CloseTalk();
  // Captures copies, since the wait below can throw and leave this function before the scene has
  // loaded.
  API::LoadSceneAnysc(API::Scene::GameScene, [=] {
    level != 0 ? API::LoadLevel(level) : API::LoadMap(name, API::TemplateIdOf(UserData::Single().currLevel()));
    API::StartPlay();
  });
  pilot.WaitFor("the map " + name, [&] { return MapBase::ins && MapBase::ins != old; }, 1);
}

void PlayLevels(Run& run) {
  const Options& options = run.pilot.options;
  // For "levels 1001 1005" the game starts at 1001 and play goes on until the level passes 1005. A
  // first level of 0 keeps the saved one.
  run.Launch(options.Number(1));
  if (options.byHand) return Window::Run();
  Campaign(run.pilot, run.tally).PlayThrough(options.Number(2));
}

void PlayMap(Run& run) {
  const Options& options = run.pilot.options;
  run.Launch();
  // The words are the command, the map and perhaps a level, so a third word means that a level was
  // given. 0 leaves the choice to OpenMap.
  run.OpenMap(options.words.at(1), options.words.size() > 2 ? options.Number(2) : 0);
  if (options.byHand) return Window::Run();
  Campaign(run.pilot, run.tally).WinLevel();
}

}  // namespace nayvo::playtest
