// The tour of the windows. The consent pages and the hub are reached through the pointer. The results, popups and the
// date, which only certain levels lead to, are opened directly and then answered through the pointer.

#include "data/save/user_data.h"
#include "desktop/desktop_app.h"
#include "desktop/shell_overlay.h"
#include "engine/app/input.h"
#include "engine/io/settings.h"
#include "framework/ui/dialog_box.h"
#include "framework/ui/talk_view.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "game/hub/popups/express_view.h"
#include "game/hub/popups/skin_show_view.h"
#include "game/hub/popups/tip_reward_view.h"
#include "game/hub/results/end_view.h"
#include "game/hub/results/gameover_view.h"
#include "game/minigames/appointment/appointment.h"
#include "game/minigames/appointment/appointment_back_view.h"
#include "game/minigames/appointment/appointment_sure_view.h"
#include "playtest/commands.h"

namespace nayvo::playtest {
namespace {

/// The first level of the yes/no games that is reached from home.
constexpr int kTourLevel = 1002;
constexpr int kFirstDate = 1001;
constexpr int kOutfitOnOffer = 1003;
/// Long enough for any window's entrance.
constexpr float kSettleSeconds = 0.9f;

// The path is what to wait for, not what is pictured, so it may name a button inside the window to
// be shown.
void Look(Pilot& pilot, const std::string& path, const std::string& name) {
  pilot.WaitForUi(path);
  pilot.Wait(kSettleSeconds);
  pilot.Shot(name);
}

// Comes back after the ad, so the caller can go straight on to whatever the claim opens.
void Claim(Pilot& pilot, const std::string& path) {
  pilot.Tap(path);
  pilot.SitThroughAd();
}

/// Refuses one of the two choices, which brings on the banner.
void VisitConsent(Pilot& pilot) {
  Look(pilot, "/Consent/Greeting", "consent-greeting");
  pilot.Tap("/Consent/Greeting/Next");
  Look(pilot, "/Consent/Reasons", "consent-reasons");
  pilot.Tap("/Consent/Reasons/Next");
  pilot.Tap("/Consent/Switches/Advertising/Switch/Knob");
  Look(pilot, "/Consent/Switches", "consent-switches");
  pilot.Tap("/Consent/Switches/Accept");
  Look(pilot, "/Consent/Refusal", "consent-refusal");
  pilot.Tap("/Consent/Refusal/Next");

  pilot.WaitForUi("/GDPR/bg");
  // The banner gets two settling times, this one and the one in Look, 1.8 seconds in all.
  pilot.Wait(kSettleSeconds);
  Look(pilot, "/GDPR/bg", "consent-banner");
  pilot.Tap("/GDPR/bg");
  // The banner leads back to the switches. Tapping the same knob again undoes the refusal before
  // the second Accept.
  pilot.Tap("/Consent/Switches/Advertising/Switch/Knob");
  pilot.Tap("/Consent/Switches/Accept");
}

void VisitShell(Pilot& pilot) {
  // The ad's result is ignored; the card is there to be pictured and closed by its own button.
  ShellOverlay::Get().PlayAd("video", [](bool) {});
  Look(pilot, "/ShellOverlay/AdCard", "ad-card");
  pilot.Tap("/ShellOverlay/AdCard/Close");
  DialogBox::Create("0123456789abcdef0123456789abcdef", {}, [] {});
  Look(pilot, "DialogBox", "dialog");
  pilot.Tap("DialogBox/btns/Cancel");
}

// Closes all windows before each opening, so that no earlier one lies over the picture. It does
// not return to the home view.
void VisitDate(Pilot& pilot) {
  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<AppointmentSureView>();
  Look(pilot, "AppointmentSureView/Cancel", "invitation");
  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<AppointmentBackView>();
  Look(pilot, "AppointmentBackView", "invitation-over");

  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<TalkView>();
  // The id is static and Create is handed over as a callback without it, so it must be set before
  // the load. TalkView is already open by then, for his line to appear in.
  Appointment::appointmentId = kFirstDate;
  API::LoadSceneAnysc(API::Scene::GameScene, Appointment::Create);
  Look(pilot, "AppointmentView/con", "date-question");
  pilot.Tap("AppointmentView/con/0");
  Look(pilot, "TalkView/Talk/His", "date-his-line");
}

// SHAKE is tapped before the picture, which therefore shows it changed, and it is left that way.
void VisitSettings(Pilot& pilot) {
  pilot.Tap("HomeView/con/Setting");
  pilot.Tap("SettingView/SHAKE");
  Look(pilot, "SettingView", "settings");
  pilot.Tap("SettingView/Close");
  pilot.Tap("HomeView/con/LevelBtn");
  Look(pilot, "LevelView", "developer-panel");
  pilot.Tap("LevelView/Close");
}

void VisitWardrobe(Pilot& pilot) {
  pilot.Tap("HomeView/con/SkinBtn");
  pilot.WaitForUi("SkinView");
  Look(pilot, "SkinView", "wardrobe");
  Claim(pilot, "SkinView/Scroll/Viewport/Content/1002");
  // Taken without the pause that Look would add, to catch the change under way.
  pilot.Shot("wardrobe-changing");
  pilot.Tap("SkinView/Scroll/Viewport/Content/1008");
  const Vec2 list = Pilot::ScreenPointOf(*Pilot::Ui("SkinView/Scroll"));
  pilot.Drag(list, list + Vec2(0, Screen::height / 3), 0.2f);
  // Waits for MessageBox rather than the list, so that the picture has the message as well as the
  // scrolled rows.
  Look(pilot, "MessageBox", "wardrobe-scrolled");
  pilot.Tap("SkinView/Back");
}

void VisitDecorate(Pilot& pilot) {
  pilot.Tap("HomeView/con/FurnitureBtn");
  Look(pilot, "FurnitureView", "decorate");
  pilot.Tap("FurnitureView/Begin");
  // Both must hold: the map exists, and the mask is gone from in front of it.
  pilot.WaitFor("the level", [] { return MapBase::ins && !Pilot::Ui("MaskView"); });
  pilot.Wait(kSettleSeconds);
}

void VisitResults(Pilot& pilot) {
  // The level below is still running, and would talk over the windows.
  UiHandle::CloseWindow<TalkView>();
  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<GameoverView>();
  Look(pilot, "GameoverView/Retry", "lost");
  // The claim leads from the lost window to EndView by itself, so the next line waits for it
  // without opening anything.
  Claim(pilot, "GameoverView/Sure");
  Look(pilot, "EndView", "won");
  Claim(pilot, "EndView/Sure");
  pilot.Shot("won-claiming");
  Look(pilot, "EndView/noThanks", "won-claimed");

  UiHandle::OpenWindow<SkinShowView>(-1, {kOutfitOnOffer});
  Look(pilot, "SkinShowView/noThanks", "outfit-offer");
  Claim(pilot, "SkinShowView/Sure");
  Look(pilot, "SkinNulockView", "outfit-unlocked");

  // Clears away the outfit windows before EndView is opened a second time, now with the values for
  // a date.
  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<EndView>(-1, {true, 0, "", "", "", ""});
  Look(pilot, "EndView/noThanks", "date-result");
}

void VisitFurniturePopups(Pilot& pilot) {
  // Picked once and given to both popups, so the tip jar and the delivery show the same piece.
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
  // FurnitureView is already open here, so this amounts to another 0.9 seconds for the piece to
  // arrive before the second picture.
  Look(pilot, "FurnitureView", "decorate-after-level");
  pilot.Tap("FurnitureView/BackBtn");
}

}  // namespace

// The settings are laid over before Launch, so that the app starts with them. After that each
// visit begins where the one before ended: consent leads home, settings and wardrobe return there,
// decorating leaves a level running under the results, and the furniture popups go home through
// BackBtn. The date comes last because it loads another scene and stays in it.
void TourScreens(Run& run) {
  Pilot& pilot = run.pilot;
  Settings::Overlay(R"({"developerPanel": true, "shell": {"consent": "10"}})");
  run.app.Launch();
  UserData::Single().SetCurrLevel(kTourLevel);
  pilot.album.BeginChapter("screens");
  Look(pilot, "GameLoadingView", "loading");
  VisitConsent(pilot);
  Look(pilot, "HomeView", "home");
  VisitSettings(pilot);
  VisitWardrobe(pilot);
  VisitDecorate(pilot);
  VisitResults(pilot);
  VisitFurniturePopups(pilot);
  Look(pilot, "HomeView", "home-again");
  VisitShell(pilot);
  VisitDate(pilot);
}

}  // namespace nayvo::playtest
