/*
 * Links the player's touches to the game and the game's messages to the HUD. Msg::ShowUi shows the
 * touch area and the meter, and each Msg::Update_Pro moves the meter. The game ends through End,
 * either when the meter reaches 1 or when the player presses "Sure" before that.
 */
#include "game/minigames/grimace/grimace_main_view.h"

#include "engine/io/preferences.h"
#include "framework/ui/event_handle.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/grimace/grimace.h"

namespace nayvo {
namespace {

constexpr const char* kGuideDoneKey = "grimace_guid";

}  // namespace

NAYVO_COMPONENT(GrimaceMainView);

void GrimaceMainView::OnCreated() {
  Object& view = GetObject();
  answerTex = HudBubble::Create(view, "Answer/Text", HudBubble::Speaker::Girl);
  selfAnswerTex = HudBubble::Create(view, "SelfAnswer/Text", HudBubble::Speaker::Player);
  slider = view.Require<Slider>("Slider");
  sliderValue = view.Require<Image>("Slider/value");
  sureBtn = view.Child("Sure");
  click = view.Child("Click");
  // The handle stays empty if the guide was completed in an earlier run, and the other methods
  // then skip it.
  if (Preferences::GetInt(kGuideDoneKey) == 0) guideAni = view.Require<Animator>("shouzhi");

  Forward<EventHandle::Down>(*click, &Grimace::OnDown);
  Forward<EventHandle::Up>(*click, &Grimace::OnUp);
  EventHandle::Add<EventHandle::Click>(*sureBtn, [this] { OnSure(); });

  MsgHandle& bus = MsgHandle::Instance();
  bus.Add(Msg::ShowUi, this, &GrimaceMainView::OnShowUi);
  bus.Add(Msg::Show_Talk_Tex, this, &GrimaceMainView::ShowTalkTex);
  bus.Add(Msg::Show_Talk_Self, this, &GrimaceMainView::OnShowSelfTalkTex);
  bus.Add(Msg::Update_Pro, this, &GrimaceMainView::OnUpdateRpo);
}

void GrimaceMainView::Init(const WindowArgs&) {
  grimace = Playing<Grimace>();
  WriteLevelLabel();
  answerTex->Hide();
  selfAnswerTex->Hide();
  SetMeter(0);
  OnShowUi(false);
}

void GrimaceMainView::OnShowUi(bool isActive) {
  click->SetActive(isActive);
  slider->GetObject().SetActive(isActive);
  // The button is only hidden here. It appears with the first rise of the meter, so the player
  // can't stop before he has drawn.
  if (!isActive) sureBtn->SetActive(false);
  if (!guideAni) return;
  guideAni->GetObject().SetActive(isActive);
  if (isActive) guideAni->Play("shouzhi_fuhao");
}

void GrimaceMainView::OnUpdateRpo(float p) {
  if (!grimace) return;
  SetMeter(p);
  // Returning here matters: going on would show the button again after End has hidden it.
  if (p >= 1) return End(false);
  if (p <= 0) return;
  sureBtn->SetActive(true);
  if (!guideAni) return;
  // Emptying the handle makes this a single event, though the message comes on every frame of
  // drawing.
  std::exchange(guideAni, {})->GetObject().SetActive(false);
  Preferences::SetInt(kGuideDoneKey, 1);
}

void GrimaceMainView::SetMeter(float value) {
  slider->SetValue(value);
  sliderValue->fillAmount = Clamp01(value);
}

void GrimaceMainView::End(bool isInterrupt) {
  if (grimace) grimace->DrawOver(isInterrupt);
  OnShowUi(false);
}

}  // namespace nayvo
