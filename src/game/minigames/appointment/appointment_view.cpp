/*
 * Shows the answers that a SHOW_SELF_TALK message brings and hands the chosen one to the date: its
 * line to BoyTalk at once, its jump to TalkHandle later. The two lists run in parallel and are
 * indexed by the button's place under con. Happy_Pro moves the bar on its own path.
 */
#include "game/minigames/appointment/appointment_view.h"

#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "framework/common.h"
#include "framework/msg_handle.h"
#include "framework/ui/event_handle.h"
#include "game/minigames/appointment/appointment.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

// From an empty bar, three steps of +1 reach 0.99.
constexpr float kFavourStep = 0.33f;
constexpr float kPanelTime = 0.8f;
// Counted from the click, like kPanelTime, so the date moves on 2 seconds after the panel goes.
constexpr float kAnswerTime = 2.8f;

}  // namespace

NAYVO_COMPONENT(AppointmentView);

void AppointmentView::OnCreated() {
  con = GetObject().Child("con");
  for (Object* answer : con->Children()) {
    ansTrs.emplace_back(answer);
    EventHandle::Add<EventHandle::Click>(*answer, [this](Object& button) { OnClickItem(button); });
  }
  sliderValue = GetObject().Require<Image>("Slider/value");
  talkPos = GetObject().Child("Talk").LocalPosition();
  MsgHandle::Instance().Add(Define::Msg::SHOW_SELF_TALK, this, &AppointmentView::OnSelfTalk);
  MsgHandle::Instance().Add(Define::Msg::Happy_Pro, this, &AppointmentView::OnUpdateRpo);
}

void AppointmentView::Init(const WindowArgs&) {
  con->SetActive(false);
  sliderValue->fillAmount = 0;
  Dq::ins().SendDatingStart(Appointment::appointmentId);
}

void AppointmentView::OnSelfTalk(const std::string& str, const std::string& jump) {
  isClick = false;
  talks = Split(str, ";");
  jumps = Split(jump, ";");
  con->SetActive(true);
  for (size_t i = 0; i < ansTrs.size(); ++i) {
    Object& button = *ansTrs[i];
    // The shorter list decides: three talks with two jumps show two buttons, so a visible button
    // has an entry in both.
    button.SetActive(i < std::min(talks.size(), jumps.size()));
    if (!button.IsActive()) continue;
    button.Require<Text>("Text").text = Common::GetString(talks[i]);
    button.Child("select").SetActive(jumps[i].find("bad") != std::string::npos);
  }
}

void AppointmentView::OnClickItem(const Object& button) {
  if (!Appointment::ins || std::exchange(isClick, true)) return;
  const int index = button.SiblingIndex();
  Appointment::ins->BoyTalk(talks[index]);
  After(kPanelTime, [this] { con->SetActive(false); });
  // The jump is copied because a later message replaces the list, and the date is checked again
  // because it may be gone by then.
  After(kAnswerTime, [jump = jumps[index]] {
    if (Appointment::ins) Appointment::ins->TalkHandle(jump);
  });
}

void AppointmentView::OnUpdateRpo(int add) {
  // An add of 0 counts as unhappy.
  Dq::ins().SendDatingEnd(add >= 1 ? Dq::DatingEnd::happy : Dq::DatingEnd::unHappy);
  Dq::ins().SendDatingStart(Appointment::appointmentId);
  sliderValue->fillAmount = Clamp01(sliderValue->fillAmount + add * kFavourStep);
  GetObject().Require<ParticleSystem>(add >= 1 ? "Slider/Hearts" : "Slider/Sighs").Play();
}

}  // namespace nayvo
