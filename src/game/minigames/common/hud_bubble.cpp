/*
 * Show sets the line and its time, and OnFrame keeps the bubble visible until that time has run
 * out.
 */
#include "game/minigames/common/hud_bubble.h"

#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "framework/common.h"
#include "framework/ui/talk_view.h"

namespace nayvo {

HudBubble& HudBubble::Create(Object& hud, std::string_view textPath, Speaker speaker) {
  // The component sits on the HUD, because on the bubble it would be switched off with it.
  auto& bubble = hud.Add<HudBubble>();
  bubble.text_ = hud.Require<Text>(textPath);
  bubble.bubble_ = hud.Child(textPath).Parent();
  bubble.extraHeight_ = speaker == Speaker::Girl ? 30 : 50;
  bubble.Hide();
  return bubble;
}

void HudBubble::Show(const std::string& textId) {
  if (!IsRunning()) return;
  if (!textId.empty()) {
    text_->text = Common::GetString(textId);
    timeLeft_ = TalkView::defaultTime;
  }
  TalkView::FitBubble(*bubble_, *text_, extraHeight_);
}

void HudBubble::Hide() {
  timeLeft_ = 0;
  bubble_->SetActive(false);
}

void HudBubble::OnFrame() {
  // The frame that uses up the time also hides the bubble.
  if (timeLeft_ <= 0) return;
  timeLeft_ -= Clock::Delta();
  bubble_->SetActive(timeLeft_ > 0);
}

}  // namespace nayvo
