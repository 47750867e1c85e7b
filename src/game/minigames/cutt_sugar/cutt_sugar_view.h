#pragma once

#include "game/minigames/gift/gift_view.h"

namespace nayvo {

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
  Routine FlashTip(const char* path);

  Handle<Object> click;
  Handle<Object> redLight;
  Handle<Object> finishStar;
  RoutineHandle tips_;
  bool isGuiding = false;
};

}  // namespace nayvo
