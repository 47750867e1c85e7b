/*
 * Shows the swipe hint, the pass button and the drink on the screen, as the signals and messages
 * of the game ask for them. Init clears what the last game left and connects to the current
 * ShakeGameCtrl, which therefore must exist by then. A click on the button goes to PlayerControl,
 * which passes the bottle, and the HUD then closes the turn. Say is static, so the game code can
 * make her speak without holding the window.
 */
#include "game/minigames/shake/shake_main_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/shake/all_string.h"
#include "game/minigames/shake/player_control.h"
#include "game/minigames/shake/shake_game_ctrl.h"

namespace nayvo {

NAYVO_COMPONENT(ShakeMainView);

void ShakeMainView::Say(const char* textId, float seconds) {
  Broadcast(Msg::TALK_By_StringTemplete_WithTime, textId, AISpeakPos_V3, seconds);
}

void ShakeMainView::Load(const Fields& fields) {
  fields.Read("clickImg", clickImg);
  fields.Read("giveButton", giveButton);
}

void ShakeMainView::OnCreated() {
  give_Btn = giveButton->Require<Button>();
  AISpeakPos_V3 = GetObject().Child(NameOf(AllString::AISpeakPoint)).LocalPosition();
  levelTex = GetObject().Child("Level");
  MsgHandle::Instance().Add(Msg::ShowOrHideMovedHand, this, &ShakeMainView::MovedHandImageShowOrHide);
}

void ShakeMainView::Init(const WindowArgs&) {
  clickImg->SetActive(false);
  giveButton->SetActive(false);
  // The list is emptied as it is walked, so no handle to a destroyed splash stays behind. A splash
  // that is already gone is skipped.
  for (Object* splash : std::exchange(splashes_, {})) {
    if (splash) splash->DestroyNow();
  }
  WriteLevelLabel(*levelTex);

  ShakeGameCtrl& referee = *ShakeGameCtrl::Instance();
  referee.OnPlayerCanActionAndClickMouseAction.Add(this, [this] { OnPlayerCanActionAndClickMouse(); });
  referee.OnPlayerLoseAndDisableTheButtonAction.Add(this, [this] { OnPlayerLoseAndDisableTheButton(); });
  referee.OnPlayerEfficet2Action.Add(this, [this](const Template& effect) { OnInstanceEffict2(effect); });
  referee.OnPlayerEfficet3Action.Add(this, [this](const Template& effect) { OnInstanceEffict3(effect); });
}

void ShakeMainView::OnFirstFrame() { Say(kRulesLine, 2); }

void ShakeMainView::OnPlayerCanActionAndClickMouse() {
  giveButton->SetActive(true);
  // This runs on every press of a turn. Removing first keeps a single listener, or two presses
  // would make one click pass the bottle twice.
  give_Btn->onClick.Remove(this);
  give_Btn->onClick.Add(this, [this] { OnGiveButtonClicked(); });
}

// EndTurn closes the input, after which PlayerControl no longer notices a release. The press is
// therefore cleared by hand, or the next turn would begin with the old hold and its stroke worth.
void ShakeMainView::OnGiveButtonClicked() {
  PlayerControl::Instance()->PlayerGiveBottleToAI();
  EndTurn();
  PlayerControl::Instance()->PlayerStateInit();
}

// Shared by a pass and a loss, so that after either the bottle can't be handed over and strokes no
// longer count.
void ShakeMainView::EndTurn() {
  give_Btn->onClick.Remove(this);
  giveButton->SetActive(false);
  ShakeGameCtrl::Instance()->isPlayerCanAction = false;
}

// Both screen effects are hung below this window and remembered, so that Init can remove them.
void ShakeMainView::Splash(const Template& effect) { splashes_.emplace_back(effect.Instantiate(&GetObject())); }

}  // namespace nayvo
