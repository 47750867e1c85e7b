/*
 * Two ways out of the room, each closing the open talk, reporting its button and closing the
 * window: Back ends the appointment and resets the home room, Next loads a level. Both share
 * isClick, so the first click on either shuts out the other until Init clears it.
 */
#include "game/minigames/appointment/appointment_back_view.h"

#include "framework/ui/event_handle.h"
#include "framework/ui/mask_view.h"
#include "framework/ui/talk_view.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "game/hub/home/home.h"
#include "game/hub/menu/home_view.h"
#include "services/tracking/dq.h"

namespace nayvo {

NAYVO_COMPONENT(AppointmentBackView);

void AppointmentBackView::OnCreated() {
  EventHandle::Add<EventHandle::Click>(GetObject().Child("Back"), [this] { OnBack(); });
  EventHandle::Add<EventHandle::Click>(GetObject().Child("Next"), [this] { OnNext(); });
}

void AppointmentBackView::OnBack() {
  if (std::exchange(isClick, true)) return;
  TalkView::CloseTalk();
  Dq::SendClickButton(Dq::ButtonID::Appoin_Back);
  Home::Ins->AppointmentOver();
  // It captures nothing of this window, so it can still run after Close below.
  const auto showMenu = [] {
    Home::Ins->Reset({}, false, 0);
    UiHandle::OpenWindow<HomeView>();
  };
  MaskView::Create(showMenu, {}, Home::Ins);
  Close();
}

void AppointmentBackView::OnNext() {
  if (std::exchange(isClick, true)) return;
  TalkView::CloseTalk();
  Dq::SendClickButton(Dq::ButtonID::Appoin_Next);
  Dq::ins().currType = Dq::GameStartType::APPOINTMENT;
  API::LoadNextLevel();
  Close();
}

}  // namespace nayvo
