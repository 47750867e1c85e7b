/*
 * Connects the HUD of Guess to the game: presses on the click area drive the dragging, and
 * messages show the question and her answer.
 */
#include "game/minigames/guess/main_view.h"

#include "framework/common.h"
#include "framework/ui/event_handle.h"
#include "game/minigames/guess/guess.h"

namespace nayvo {

NAYVO_COMPONENT(MainView);

void MainView::OnCreated() {
  YesNoView::OnCreated();
  // Static, so Guess can place her lines without a handle to this view.
  talkPos = GetObject().Child("Answer").LocalPosition();
  Object& area = GetObject().Child("clickArea");
  Forward<EventHandle::Down>(area, &Guess::OnMouseDown);
  Forward<EventHandle::Up>(area, &Guess::OnMouseUp);
  MsgHandle::Instance().Add(Msg::SHOW_TIP, this, &MainView::OnShowTip);
  MsgHandle::Instance().Add(Msg::SELECT_FINISH, this, &MainView::SelectFinish);
  MsgHandle::Instance().Add(Msg::Hide_Guid, this, &MainView::OnHideGuid);
}

void MainView::Init(const WindowArgs& args) {
  OnShowTip(false);
  YesNoView::Init(args);
}

// `at` throws if the index lies beyond the table.
float MainView::StepFor(bool isAdd, int index) const { return (isAdd ? Define::evilsAdd : Define::evilsDec).at(index); }

void MainView::OnShowTip(bool shown) {
  GetObject().Child("Tip").SetActive(shown);
  // Only showing makes a sound, so the hiding in Init is silent.
  if (shown) Common::PlaySoundEffect("SFX:001_boy_nayvo");
}

void MainView::SelectFinish(bool yes) {
  Common::PlaySoundEffect(yes ? "SFX:001_girl_yes" : "SFX:001_girl_no");
  Broadcast(Msg::TALK_By_StringTemplete, yes ? "10065" : "10066", talkPos);
}

}  // namespace nayvo
