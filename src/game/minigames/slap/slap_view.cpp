/*
 * Publishes the HUD through Instance when it is created, and begins the game on its first frame.
 */
#include "game/minigames/slap/slap_view.h"

#include "game/minigames/slap/slap.h"

namespace nayvo {

NAYVO_COMPONENT(SlapView);

void SlapView::OnCreated() {
  DialogHud::OnCreated();
  Instance = this;
}

void SlapView::OnFirstFrame() {
  if (Slap::Instance) Slap::Instance->Begin();
}

}  // namespace nayvo
