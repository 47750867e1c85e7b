// The tour of the windows. Those of the hub are reached through the pointer. The results and popups, which only certain
// levels lead to, are opened directly over a level and then answered through the pointer.

#include "data/save/user_data.h"
#include "engine/app/input.h"
#include "framework/ui/dialog_box.h"
#include "framework/ui/talk_view.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/popups/express_view.h"
#include "game/hub/popups/skin_show_view.h"
#include "game/hub/popups/tip_reward_view.h"
#include "game/hub/results/end_view.h"
#include "game/hub/results/gameover_view.h"
#include "playtest/commands.h"

namespace nayvo::playtest {
namespace {

/// The first level of the yes/no games that is reached from home.
constexpr int kTourLevel = 1002;
constexpr int kOutfitOnOffer = 1003;
/// Long enough for any window's entrance.
constexpr float kSettleSeconds = 0.9f;

void Look(Pilot& pilot, const std::string& path, const std::string& name) {
  pilot.WaitForUi(path);
  pilot.Wait(kSettleSeconds);
  pilot.Shot(name);
}

void Claim(Pilot& pilot, const std::string& path) {
  pilot.Tap(path);
  pilot.SitThroughAd();
}

void VisitSettings(Pilot& pilot) {
  pilot.Tap("HomeView/con/Setting");
  pilot.Tap("SettingView/SHAKE");
  Look(pilot, "SettingView", "settings");
  pilot.Tap("SettingView/Close");
  if (!Pilot::Ui("HomeView/con/LevelBtn")) return;
  pilot.Tap("HomeView/con/LevelBtn");
  Look(pilot, "LevelView", "developer-panel");
  pilot.Tap("LevelView/Close");
}

void VisitWardrobe(Pilot& pilot) {
  pilot.Tap("HomeView/con/SkinBtn");
  pilot.WaitForUi("SkinView");
  Look(pilot, "SkinView", "wardrobe");
  Claim(pilot, "SkinView/Scroll/Viewport/Content/1002");
  pilot.Shot("wardrobe-changing");
  pilot.Tap("SkinView/Scroll/Viewport/Content/1008");
  const Vec2 list = Pilot::ScreenPointOf(*Pilot::Ui("SkinView/Scroll"));
  pilot.Drag(list, list + Vec2(0, Screen::height / 3), 0.2f);
  Look(pilot, "MessageBox", "wardrobe-scrolled");
  pilot.Tap("SkinView/Back");
}

void VisitDecorate(Pilot& pilot) {
  pilot.Tap("HomeView/con/FurnitureBtn");
  Look(pilot, "FurnitureView", "decorate");
  pilot.Tap("FurnitureView/Begin");
  pilot.WaitFor("the level", [] { return MapBase::ins && !Pilot::Ui("MaskView"); });
  pilot.Wait(kSettleSeconds);
}

void VisitResults(Pilot& pilot) {
  // The level below is still running, and would talk over the windows.
  UiHandle::CloseWindow<TalkView>();
  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<GameoverView>();
  Look(pilot, "GameoverView/Retry", "lost");
  Claim(pilot, "GameoverView/Sure");
  Look(pilot, "EndView", "won");
  Claim(pilot, "EndView/Sure");
  pilot.Shot("won-claiming");
  Look(pilot, "EndView/noThanks", "won-claimed");

  UiHandle::OpenWindow<SkinShowView>(-1, {kOutfitOnOffer});
  Look(pilot, "SkinShowView/noThanks", "outfit-offer");
  Claim(pilot, "SkinShowView/Sure");
  Look(pilot, "SkinNulockView", "outfit-unlocked");

  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<EndView>(-1, {true, 0, "", "", "", ""});
  Look(pilot, "EndView/noThanks", "date-result");
}

void VisitFurniturePopups(Pilot& pilot) {
  const std::string piece = UserData::Single().furniture().RandomFurnitureId(true, true);
  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<TipRewardView>(-1, {piece});
  Look(pilot, "TipRewardView/noThanks", "tip-jar");

  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<ExpressView>(-1, {piece});
  Look(pilot, "ExpressView/noThanks", "delivery");
  Claim(pilot, "ExpressView/Sure");
  Look(pilot, "FurnitureNulockView", "furniture-unlocked");
  Look(pilot, "FurnitureView", "furniture-arriving");
  Look(pilot, "FurnitureView", "decorate-after-level");
  pilot.Tap("FurnitureView/BackBtn");
}

}  // namespace

void TourScreens(Run& run) {
  Pilot& pilot = run.pilot;
  run.Launch(kTourLevel);
  pilot.album.BeginChapter("screens");
  Look(pilot, "HomeView", "home");
  VisitSettings(pilot);
  VisitWardrobe(pilot);
  VisitDecorate(pilot);
  VisitResults(pilot);
  VisitFurniturePopups(pilot);
  Look(pilot, "HomeView", "home-again");
  DialogBox::Create("0123456789abcdef0123456789abcdef", {}, [] {});
  Look(pilot, "DialogBox", "dialog");
  pilot.Tap("DialogBox/btns/Cancel");
}

}  // namespace nayvo::playtest
