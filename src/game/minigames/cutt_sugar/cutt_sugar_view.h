#pragma once

#include "game/minigames/gift/gift_view.h"

namespace nayvo {

class CanvasGroup;

/// The HUD of CuttSugar: the two tips that take turns, the red warning light and the finish stars.
class CuttSugarView : public GiftView {
 public:
  void Init(const WindowArgs& args) override;
  void Close() override;

 private:
  void OnCreated() override;
  void OnTouch(bool down) override;
  void ShowGuide(bool shown) override;
  Routine AlternateTips();
  static Routine FlashTip(Handle<CanvasGroup> tip);

  Handle<Object> guidGo;
  Handle<CanvasGroup> clickTipsCG;
  Handle<CanvasGroup> releaseTipsCG;
  Handle<Text> guidText01;
  Handle<Text> guidText02;
  Handle<Object> click;
  Handle<Object> redLight;
  Handle<Object> finishStar;
  RoutineHandle tips_;
  bool isGuiding = false;
};

}  // namespace nayvo
