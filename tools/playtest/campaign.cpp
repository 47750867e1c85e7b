/*
 * Drives a run of levels as a loop of short waits: each turn finds either a map not yet played or
 * a window to answer. The handle played_ marks the last map taken, so a map that stays loaded
 * behind its result window is not played again. WinLevel and PlayMap deal with maps, while
 * AnswerScreen hands the first shown window in its table to that window's handler. The run ends in
 * AtHome, through done_, or in PlayThrough when a map beyond the last level is loaded.
 */
#include "playtest/campaign.h"

#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "engine/time/random.h"

namespace nayvo::playtest {
namespace {

int Level() { return UserData::Single().currLevel(); }
bool OneIn(int times) { return Random::Range(0, times) == 0; }

/// The cells of a window's list that a press would reach without scrolling.
std::vector<Object*> ReachableCells(const std::string& window) {
  std::vector<Object*> cells = Pilot::Ui(window + "/Scroll/Viewport/Content")->Children();
  // Hidden cells are dropped before CanPress is asked. CanPress wants the cell itself to be the
  // press target, so a cell covered by something else is dropped too.
  std::erase_if(cells, [](const Object* cell) { return !cell->IsActive() || !Pilot::CanPress(*cell); });
  return cells;
}

}  // namespace

void Campaign::PlayThrough(int lastLevel) {
  lastLevel_ = lastLevel;
  const auto hasNewMap = [this] { return MapBase::ins && MapBase::ins != played_; };
  for (done_ = false; !done_;) {
    // The condition acts as well as looks: AnswerScreen presses buttons and runs frames of its
    // own. Its true ends the wait, so each answered screen is followed by a wait with a fresh time
    // limit.
    pilot_.WaitFor("a way on", [&] { return hasNewMap() || AnswerScreen(); });
    // The wait may have ended on an answered screen, perhaps AtHome setting done_, so the loop
    // condition is tested again first.
    if (!hasNewMap()) continue;
    // With a last level of 1005, a map loaded while the level is 1006 is left unplayed.
    if (Level() > lastLevel) return;
    WinLevel();
  }
}

void Campaign::WinLevel() {
  // PlayMap(true) may still win, when the map's player cannot lose. There is then no game over
  // window and no retry.
  if (pilot_.options.lose && !PlayMap(true)) {
    pilot_.Tap("GameoverView/Retry");
    pilot_.WaitFor("the retry", [this] { return MapBase::ins != played_ && !Pilot::Ui("GameoverView"); });
  }
  // Skipped when the first try was already won, since played_ is then still the loaded map.
  if (MapBase::ins != played_) PlayMap(false);
}

/// True when it was won.
bool Campaign::PlayMap(bool lose) {
  // Set before any play, so hasNewMap turns false for this map whatever its outcome.
  played_ = MapBase::ins;
  const MapBase& map = *played_;
  const std::string name = TypeName(typeid(map));
  pilot_.album.BeginChapter(fmt::format("{}-{}", Level(), name));
  // The player is found by the name of the map's type with "Player" added, so each map needs a
  // player registered under that name.
  const std::unique_ptr<Player> player = Registry<Player>::Make(name + "Player");
  // Narrowed to what the player can do, because the check at the end compares the result with this
  // plan.
  lose = lose && player->CanLose();
  player->Play(pilot_, *played_, lose);
  pilot_.WaitFor("the result of " + name, [] { return Pilot::Ui("EndView") || Pilot::Ui("GameoverView"); });
  const bool won = Pilot::Ui("EndView");
  ++(won ? tally_.levelsWon : tally_.levelsLost);
  pilot_.SitThroughAd();
  pilot_.Wait(0.5f);
  pilot_.Shot(won ? "won" : "lost");
  // Equal values mean the plan failed: won while told to lose, or lost while told to win.
  if (won == lose) throw Error("{} was {} against the player's plan", name, won ? "won" : "lost");
  return won;
}

// Answers at most one window per call, the first in table order that is shown.
bool Campaign::AnswerScreen() {
  // Popups come before the windows that they open over.
  constexpr Screen kScreens[] = {
      {"SkinShowView", &Campaign::AtOutfitOffer},
      {"ExpressView", &Campaign::AtDelivery},
      {"TipRewardView", &Campaign::AtTip},
      {"EndView/noThanks", &Campaign::AtWin},
      {"FurnitureView", &Campaign::AtDecorate},
      {"SkinView", &Campaign::AtWardrobe},
      {"HomeView", &Campaign::AtHome},
      {"AppointmentSureView", &Campaign::AtInvitation},
      {"AppointmentView/con", &Campaign::AtDateQuestion},
  };
  // Nothing is pressed while this window is shown, so the caller goes on polling until it is gone.
  if (Pilot::Ui("SkinNulockView")) return false;
  for (const Screen& screen : kScreens) {
    if (!Pilot::Ui(screen.window)) continue;
    pilot_.Wait(0.7f);
    // The decorate screen steps aside for a delivered piece just after it opens.
    if (!Pilot::Ui(screen.window)) return false;
    // Only the part before the slash names the picture, so "EndView/noThanks" is saved as
    // "EndView".
    pilot_.Shot(Split(screen.window, "/").front());
    (this->*screen.answer)();
    return true;
  }
  return false;
}

void Campaign::AtWin() {
  // Only dates are counted here, as PlayMap has its own count of levels.
  if (Pilot::Ui("EndView/aixin")) ++tally_.dates;
  if (OneIn(2)) {
    pilot_.Tap("EndView/Sure");
    pilot_.SitThroughAd();
  }
  pilot_.Tap(OneIn(3) ? "EndView/Back" : "EndView/noThanks");
  // Without this wait AnswerScreen could find the same window again and count its date twice.
  pilot_.WaitFor("the win window to close", [] { return !Pilot::Ui("EndView"); });
}

void Campaign::TakeOffer(const std::string& popup) {
  // FreeGet is taken whenever it is shown. Otherwise OneIn(4) decides between declining and Sure.
  const char* choice = Pilot::Ui(popup + "/FreeGet") ? "/FreeGet" : OneIn(4) ? "/noThanks" : "/Sure";
  pilot_.Tap(popup + choice);
  pilot_.SitThroughAd();
  // With no video to be had, the offer can only be declined.
  pilot_.Wait(2.5f);
  if (Pilot::Ui(popup + "/noThanks")) pilot_.Tap(popup + "/noThanks");
  pilot_.WaitFor(popup + " to close", [&] { return !Pilot::Ui(popup); });
}

void Campaign::AtHome() {
  done_ = Level() > lastLevel_;
  if (done_) return;
  // The insert succeeds once per level, so the wardrobe is considered only on the first visit home
  // at that level. Later visits go to the furniture or to Begin, which keeps the run from circling
  // through the wardrobe.
  const bool dress = dressedFor_.insert(Level()).second && OneIn(2);
  pilot_.Tap(dress ? "HomeView/con/SkinBtn" : OneIn(3) ? "HomeView/con/FurnitureBtn" : "HomeView/con/Begin");
}

void Campaign::AtDecorate() {
  if (const auto cells = ReachableCells("FurnitureView"); !cells.empty() && OneIn(2)) {
    pilot_.Tap(*Random::Pick(cells));
    pilot_.SitThroughAd();
    pilot_.WaitForUi("FurnitureView");
    pilot_.Wait(0.5f);
    pilot_.Shot("decorated");
  }
  // Once past the last level the way out is always BackBtn, never Begin.
  pilot_.Tap(Level() > lastLevel_ || OneIn(4) ? "FurnitureView/BackBtn" : "FurnitureView/Begin");
}

void Campaign::AtInvitation() {
  pilot_.album.BeginChapter(fmt::format("{}-date", Level()));
  pilot_.WaitForUi("AppointmentSureView/Cancel");
  // When told to lose, it also turns every second invitation down.
  if (!pilot_.options.lose || ++invitations_ % 2 == 1) {
    pilot_.Tap("AppointmentSureView/Sure");
    pilot_.SitThroughAd();
  }
  // Reached by a declined invitation, and by an accepted one whose window is still open after the
  // ad.
  if (Pilot::Ui("AppointmentSureView")) pilot_.Tap("AppointmentSureView/Cancel");
  pilot_.Wait(1);
  pilot_.Shot("answered");
}

void Campaign::AtDateQuestion() {
  // Answers a single question. If another follows, AnswerScreen comes back here for it.
  pilot_.Tap(OneIn(2) ? "AppointmentView/con/0" : "AppointmentView/con/1");
  pilot_.Wait(1.5f);
  pilot_.Shot("his-line");
  pilot_.Wait(2.3f);
  pilot_.Shot("her-line");
}

void Campaign::AtWardrobe() {
  pilot_.Tap(*Random::Pick(ReachableCells("SkinView")));
  pilot_.SitThroughAd();
  pilot_.Wait(1);
  pilot_.Shot("dressed");
  pilot_.Tap("SkinView/Back");
}

}  // namespace nayvo::playtest
