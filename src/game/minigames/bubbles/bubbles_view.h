#pragma once

#include "game/minigames/gift/gift_view.h"

namespace nayvo {

/// The HUD of Bubbles.
class BubblesView : public GiftView {
 private:
  void OnTouch(bool down) override;
  void ShowGuide(bool shown) override;
};

}  // namespace nayvo
