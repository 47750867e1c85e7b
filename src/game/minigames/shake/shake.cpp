/*
 * Opens the HUD when the level starts and has her speak the rules, and keeps the level's camera
 * where other code can reach it.
 */
#include "game/minigames/shake/shake.h"

#include "framework/ui/ui_handle.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/shake/shake_main_view.h"

namespace nayvo {

NAYVO_COMPONENT(Shake);

void Shake::OnCreated() {
  MapBase::OnCreated();
  shakeCamera = GetObject().Child("Camera");
}

void Shake::OnStart() {
  MapBase::OnStart();
  UiHandle::OpenWindow<ShakeMainView>();
  // The HUD sets AISpeakPos_V3 in its OnCreated, so the window is opened first.
  Broadcast(Msg::TALK_By_StringTemplete, ShakeMainView::kRulesLine, ShakeMainView::AISpeakPos_V3);
}

}  // namespace nayvo
