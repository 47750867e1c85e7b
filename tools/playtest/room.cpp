// The tour of her room, furnished up to one level: every view, every walk and the arrival of every piece.

#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "desktop/desktop_app.h"
#include "game/hub/home/home.h"
#include "playtest/commands.h"

namespace nayvo::playtest {
namespace {

constexpr const char* kWalks[] = {"0", "1", "2", "3", "6", "10", "11"};
constexpr int kLevelFromHome = 1002;
constexpr float kSettleSeconds = 1.5f;

// Resets the room and sends her to one slot. The arrival callback is empty, because the appearance
// of MaskView is taken as the end of the walk.
void Walk(Pilot& pilot, const std::string& slot) {
  Home::Ins->Reset({}, false, 0);
  Home::Ins->SetTargetPos(slot, [] {});
  pilot.WaitFor("the end of the walk", [] { return Pilot::Ui("MaskView") != nullptr; });
  pilot.Shot("walk-" + slot);
  pilot.Wait(kSettleSeconds);
}

// Needs HomeView open to reach the button, and leaves through BackBtn. Of the furniture table it
// shows the pieces of exactly this level, each pictured as soon as FurnitureView is found.
void Decorate(Pilot& pilot, int level) {
  pilot.Wait(kSettleSeconds);
  pilot.Shot("front");
  pilot.Tap("HomeView/con/FurnitureBtn");
  pilot.Wait(kSettleSeconds);
  pilot.Shot("decorate");
  for (const auto& [key, piece] : FurnitureTemplate::Dic()) {
    if (piece->level != level) continue;
    Home::Ins->ChangeFurniture(key);
    pilot.WaitForUi("FurnitureView");
    pilot.Shot(piece->res);
  }
  pilot.Tap("FurnitureView/BackBtn");
  pilot.Wait(kSettleSeconds);
}

}  // namespace

void TourRoom(Run& run) {
  const int level = run.pilot.options.Number(1);
  run.app.Launch();
  run.Furnish(level);
  // Level and furniture are both set between Launch and AwaitLaunch, so that they are in place
  // before the tour goes on.
  UserData::Single().SetCurrLevel(kLevelFromHome);
  run.AwaitLaunch();
  run.pilot.album.BeginChapter("room");
  Decorate(run.pilot, level);
  // Hidden after Decorate, which still needs its button, so that it does not cover the walks.
  Pilot::Ui("HomeView")->SetActive(false);
  for (const char* slot : kWalks) Walk(run.pilot, slot);
}

}  // namespace nayvo::playtest
