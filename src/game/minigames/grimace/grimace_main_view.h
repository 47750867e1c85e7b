#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "game/minigames/common/hud.h"
#include "game/minigames/common/hud_bubble.h"

namespace nayvo {

class Grimace;

/// The HUD of Grimace. It ends the game when the meter is full.
class GrimaceMainView : public Hud {
 public:
  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void OnShowUi(bool isActive);
  void OnUpdateRpo(float p);
  void OnSure() { End(true); }
  void ShowTalkTex(const std::string& textId) { answerTex->Show(textId); }
  void OnShowSelfTalkTex(const std::string& textId) { selfAnswerTex->Show(textId); }
  void End(bool isInterrupt);
  void SetMeter(float value);

  Handle<HudBubble> answerTex;
  Handle<HudBubble> selfAnswerTex;
  Handle<Slider> slider;
  Handle<Image> sliderValue;
  Handle<Object> sureBtn;
  Handle<Object> click;
  /// Empty once the player has drawn, in this run or an earlier one.
  Handle<Animator> guideAni;
  Handle<Grimace> grimace;
};

}  // namespace nayvo
