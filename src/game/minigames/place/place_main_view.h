#pragma once

#include "game/minigames/common/hud_bubble.h"
#include "game/minigames/yes_no/yes_no_view.h"

namespace nayvo {

/// The HUD of Place: the Yes and No buttons, and his speech bubble.
class PlaceMainView : public YesNoView {
 public:
  /// Where her lines appear.
  static inline Vec3 talkPos{0};

  PlaceMainView() : YesNoView(MyWidget::EvilPro::Type::SMAIL_ANGRY) {}

  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void StartRound(int round) override;
  float StepFor(bool isAdd, int index) const override;
  /// Only the end of the level stops a serving round that has come to its effect.
  bool PlaysRoundsOutOfSight() const override { return true; }
  /// She asks her question, and the buttons come in.
  void OnShowTalkTex();
  void OnShowSelfTalkTex(const std::string& textId) { bubble_->Show(textId); }
  void OnYes() { Choose(true); }
  void OnNo() { Choose(false); }
  void Choose(bool yes);

  Handle<Animator> buttons_;
  Handle<HudBubble> bubble_;
  /// This round has its answer.
  bool isSelect = false;
};

}  // namespace nayvo
