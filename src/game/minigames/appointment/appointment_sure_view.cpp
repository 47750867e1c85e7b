/*
 * Puts two answers to the player and plays the matching timeline on Home. Both end in Answer,
 * which also reports the animation and closes the window: Cancel goes there directly, Sure only
 * once an ad has closed with a reward.
 */
#include "game/minigames/appointment/appointment_sure_view.h"

#include "framework/ui/event_handle.h"
#include "services/ads/ads_manager.h"
#include "services/tracking/dq.h"

namespace nayvo {

NAYVO_COMPONENT(AppointmentSureView);

void AppointmentSureView::OnCreated() {
  cancelBtn = GetObject().Child("Cancel");
  vedioImg = GetObject().Child("Sure/Vedio");
  EventHandle::Add<EventHandle::Click>(GetObject().Child("Sure"), [this] { OnSure(); });
  EventHandle::Add<EventHandle::Click>(*cancelBtn, [this] { OnCancel(); });
}

void AppointmentSureView::Init(const WindowArgs&) {
  constexpr float kCancelDelay = 3;
  isClick = false;
  vedioImg->SetActive(true);
  cancelBtn->SetActive(false);
  After(kCancelDelay, [this] { cancelBtn->SetActive(true); });
}

void AppointmentSureView::OnSure() {
  if (isClick) return;
  // The flag goes up in the ad's own callback and comes down on closing, rewarded or not, so an ad
  // that paid nothing leaves the button usable.
  const auto onClose = [this](bool rewarded) {
    isClick = false;
    // A plot that was declined while the video was on its way stays declined.
    if (rewarded && GetObject().IsActive()) Answer(Home::AppointmentTimeline::Yes);
  };
  AdsManager::ShowRewardedVideo(
      AdsManager::ERewardVideoType::AppointmentSure, [this] { isClick = true; }, onClose, this);
}

void AppointmentSureView::Answer(Home::AppointmentTimeline plot) {
  Home::Ins->PlayAppointmentTimeline(plot);
  Dq::SendAnimation(Dq::AniAction::play, Dq::AnimationType::Appolit_2);
  Close();
}

}  // namespace nayvo
