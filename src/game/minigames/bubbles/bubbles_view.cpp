/*
 * Passes presses and releases to Bubbles while that is the map in play, and plays the hand's
 * animation when the guide is shown.
 */
#include "game/minigames/bubbles/bubbles_view.h"

#include "game/minigames/bubbles/bubbles.h"

namespace nayvo {

NAYVO_COMPONENT(BubblesView);

void BubblesView::OnTouch(bool down) {
  if (auto* bubbles = Playing<Bubbles>()) down ? bubbles->OnDown() : bubbles->OnUp();
}

void BubblesView::ShowGuide(bool shown) {
  Object& guide = GetObject().Child("shouzhi");
  guide.SetActive(shown);
  if (shown) guide.Require<Animator>().Play("shouzhi_dianji");
}

}  // namespace nayvo
