/*
 * Links the HUD of the yes-or-no food game to Place. When Finish_Place arrives, the girl asks her
 * question and the buttons come in. A tap goes through Choose to Place::MakeChoice, and
 * Show_Talk_Self later brings the boy's words to the bubble. One flag, cleared as a round starts,
 * lets a single answer through.
 */
#include "game/minigames/place/place_main_view.h"

#include "framework/common.h"
#include "framework/ui/event_handle.h"
#include "game/minigames/place/place.h"

namespace nayvo {

NAYVO_COMPONENT(PlaceMainView);

void PlaceMainView::OnCreated() {
  YesNoView::OnCreated();
  Object& window = GetObject();
  talkPos = window.Child("Answer").LocalPosition();
  buttons_ = window.Require<Animator>("btns");
  bubble_ = HudBubble::Create(window, "SelfAnswer/Text", HudBubble::Speaker::Player);
  EventHandle::Add<EventHandle::Click>(window.Child("btns/Yes"), [this] { OnYes(); });
  EventHandle::Add<EventHandle::Click>(window.Child("btns/No"), [this] { OnNo(); });
  MsgHandle::Instance().Add(Msg::Show_Talk_Self, this, &PlaceMainView::OnShowSelfTalkTex);
  MsgHandle::Instance().Add(Msg::Finish_Place, this, &PlaceMainView::OnShowTalkTex);
}

void PlaceMainView::Init(const WindowArgs& args) {
  buttons_->GetObject().SetActive(false);
  bubble_->Hide();
  YesNoView::Init(args);
}

void PlaceMainView::StartRound(int round) {
  isSelect = false;
  YesNoView::StartRound(round);
}

/// Here "add" means that he was right, which cheers the gauge up.
float PlaceMainView::StepFor(bool isAdd, int index) const {
  // A right answer takes its step from evilsDec and a wrong one from evilsAdd; at() throws if the
  // index is past the end.
  return (isAdd ? Define::evilsDec : Define::evilsAdd).at(index);
}

void PlaceMainView::OnShowTalkTex() {
  Common::PlaySoundEffect("SFX:002_girl_nayvo");
  Broadcast(Msg::TALK_By_TalkTemplete, "23", talkPos);
  buttons_->GetObject().SetActive(true);
  buttons_->Play("btns_in");
}

void PlaceMainView::Choose(bool yes) {
  auto* place = Playing<Place>();
  // The flag is set before the choice is passed on, so a second tap in the round ends here.
  // Without a Place it stays clear.
  if (!place || std::exchange(isSelect, true)) return;
  place->MakeChoice(yes);
  buttons_->Play(yes ? "btns_yes" : "btns_no");
  OnHideGuid();
}

}  // namespace nayvo
