#pragma once

#include "game/minigames/yes_no/yes_no_view.h"

namespace nayvo {

/// The HUD of Guess: the area that foods are dragged in, the question while she thinks, and her answer.
class MainView : public YesNoView {
 public:
  /// Where her lines appear.
  static inline Vec3 talkPos{0};

  MainView() : YesNoView(MyWidget::EvilPro::Type::DEVIL_ANGEL) {}

  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  float StepFor(bool isAdd, int index) const override;
  void OnShowTip(bool shown);
  void SelectFinish(bool yes);
};

}  // namespace nayvo
