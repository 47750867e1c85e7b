#pragma once

#include "game/minigames/common/hud.h"
#include "game/minigames/common/hud_bubble.h"

namespace nayvo {

/// What the HUDs of the two present games share: the day, her bubble, the touch area "Click" and the guide.
class GiftView : public Hud {
 public:
  void Init(const WindowArgs& args) override;

 protected:
  void OnCreated() override;
  virtual void OnTouch(bool down) = 0;
  virtual void ShowGuide(bool shown) = 0;

 private:
  void ShowTalkTex(const std::string& textId) { bubble_->Show(textId); }

  Handle<HudBubble> bubble_;
};

}  // namespace nayvo
