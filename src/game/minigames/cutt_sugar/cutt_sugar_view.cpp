/*
 * Passes touches to the game in play and shows the parts its messages ask for: the click area, the
 * red light and the star. The guide is a routine that fades two tips in and out by turns;
 * ShowGuide starts and stops it, and a press while it is up broadcasts that it should go.
 */
#include "game/minigames/cutt_sugar/cutt_sugar_view.h"

#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/minigames/cutt_sugar/cutt_sugar.h"

namespace nayvo {

NAYVO_COMPONENT(CuttSugarView);

void CuttSugarView::OnCreated() {
  GiftView::OnCreated();
  guidGo = GetObject().Child("Guid");
  clickTipsCG = guidGo->Require<CanvasGroup>("Click");
  releaseTipsCG = guidGo->Require<CanvasGroup>("Release");
  guidText01 = guidGo->Require<Text>("Click/Text");
  guidText02 = guidGo->Require<Text>("Release/Text");
  click = GetObject().Child("Click");
  redLight = GetObject().Child("Zvk120_Candy10_RedLight");
  finishStar = GetObject().Child("Zvk120_FinishStar");
  MsgHandle& bus = MsgHandle::Instance();
  bus.Add(Msg::StartCutSugar, this, [this] { click->SetActive(true); });
  bus.Add(Msg::ShowOrHideRedLight, this, [this](bool shown) { redLight->SetActive(shown); });
  bus.Add(Msg::CutSugarShowFinishStar, this, [this](bool shown) { finishStar->SetActive(shown); });
}

void CuttSugarView::Init(const WindowArgs& args) {
  GiftView::Init(args);
  // The window is reused, so parts left on by the last game must go; the click area returns with
  // StartCutSugar.
  for (Object* part : {click, redLight, finishStar}) part->SetActive(false);
}

void CuttSugarView::Close() {
  BaseView::Close();
  finishStar->SetActive(false);
}

void CuttSugarView::OnTouch(bool down) {
  if (auto* cutSugar = Playing<CuttSugar>()) down ? cutSugar->OnDown() : cutSugar->OnUp();
  if (down && isGuiding) Broadcast(Msg::Show_Guid, false);
}

void CuttSugarView::ShowGuide(bool shown) {
  isGuiding = shown;
  // The routine stops first, then the fades, and only then is alpha cleared; a fade still running
  // would overwrite the zero.
  tips_.Stop();
  guidGo->SetActive(shown);
  for (CanvasGroup* tip : {clickTipsCG, releaseTipsCG}) {
    Tweens::KillAll(tip);
    tip->alpha = 0;
    tip->GetObject().SetActive(shown);
  }
  if (shown) tips_ = Start(AlternateTips());
}

Routine CuttSugarView::AlternateTips() {
  // Ends only when ShowGuide stops it.
  for (;;) {
    co_await FlashTip(clickTipsCG);
    co_await FlashTip(releaseTipsCG);
  }
}

Routine CuttSugarView::FlashTip(Handle<CanvasGroup> tip) {
  // A tip takes 0.2 + 1 + 0.1 = 1.3 seconds, so a round of both takes 2.6.
  co_await Tweens::Field(*tip, tip->alpha, 1, 0.2f).SetEase(Ease::Linear);
  co_await Tweens::Field(*tip, tip->alpha, 0, 0.1f).SetEase(Ease::Linear).SetDelay(1);
}

}  // namespace nayvo
