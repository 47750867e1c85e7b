/*
 * Shows a speech bubble in answer to messages on the bus. The handlers that take a talk key choose
 * a text id, the timed ones first store a time in tempTime_, and both lead to OnShowTalk. That
 * sets the text with the bubble out of sight and schedules Reveal, which sizes and places it and
 * starts the countdown that OnFrame runs down.
 */
#include "framework/ui/talk_view.h"

#include <algorithm>

#include "data/tables/talk_template.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/ui/flourish.h"
#include "framework/common.h"
#include "framework/msg_handle.h"
#include "framework/static_utils.h"
#include "framework/ui/speaker_looks.h"

namespace nayvo {
namespace {

constexpr float kWidestText = 789;
constexpr float kExtraWidth = 40;
constexpr float kEndlessTime = 999;
/// From the bubble's rectangle to the screen's side; the picture reaches beyond the rectangle.
constexpr float kScreenMargin = 52;
const Vec3 kOutOfSight(1000);

}  // namespace

NAYVO_COMPONENT(TalkView);

void TalkView::OnCreated() {
  ins_ = this;
  isEscrowOn = false;
  con_ = GetObject().Child("Talk");
  talkPos_ = con_->LocalPosition();
  talkTex_ = con_->Require<Text>("Text");

  MsgHandle& bus = MsgHandle::Instance();
  bus.Add(Define::Msg::TALK_By_StringTemplete, this, &TalkView::OnShowTalk);
  bus.Add(Define::Msg::TALK_By_StringTemplete_WithTime, this, &TalkView::OnShowStringByTalkWithTime);
  bus.Add(Define::Msg::TALK_By_TalkTemplete, this, &TalkView::OnShowTalkByTalk);
  bus.Add(Define::Msg::TALK_By_TalkTemplete_WithTime, this, &TalkView::OnShowTalkByTalkWithTime);
}

void TalkView::Init(const WindowArgs&) { con_->SetActive(false); }

void TalkView::CloseTalk() {
  if (!ins_) return;
  // A bubble that was asked for in this very frame must not come up afterwards.
  ins_->reveal_.Stop();
  // A time that was set for the dropped bubble must not pass to the next one.
  ins_->tempTime_ = defaultTime;
  ins_->talkTime_ = 0;
  ins_->con_->SetActive(false);
}

void TalkView::FitBubble(Object& bubble, const Text& text, float extraHeight) {
  const Vec2 lines = text.WrappedSize();
  // A text of 300 by 60 gives a bubble of 340 by 90 with the default extra height. The width stops
  // at 829, which is 789 plus 40.
  bubble.Require<RectTransform>().SetSize({std::min(lines.x, kWidestText) + kExtraWidth, lines.y + extraHeight});
}

void TalkView::OnShowTalk(const std::string& textId, Vec3 position) {
  GetObject().SetSiblingIndex(-1);
  con_->SetLocalPosition(kOutOfSight);
  con_->SetActive(true);
  // On a wide screen a long bubble would still reach into view from there.
  con_->SetLocalScale(Vec3(0));
  const std::string text = Common::GetString(textId);
  if (text.empty()) return;
  talkTex_->text = text;
  if (auto* looks = con_->Get<SpeakerLooks>()) looks->DressFor(textId);
  // Stopping the earlier reveal means that of two requests in a row only the last one's position
  // is used.
  reveal_.Stop();
  reveal_ = StaticUtils::DelayToDo(*this, 0, [this, position] { Reveal(position == Vec3(0) ? talkPos_ : position); });
}

void TalkView::Reveal(Vec3 position) {
  FitBubble(*con_, *talkTex_);
  // The stored time serves one bubble. The next gets 3 s again unless SetNextTime runs before it.
  talkTime_ = std::exchange(tempTime_, defaultTime);
  // On a narrow screen this window is scaled down, but the bubble keeps its height above the speaker.
  con_->SetLocal({.position = position / GetObject().LocalScale()});
  KeepOnScreen();
  if (auto* entrance = con_->Get<Flourish>()) entrance->Restart();
}

void TalkView::KeepOnScreen() {
  // With right edges at 960 for the window and 200 for the bubble, the room is 960 - 200 - 52 =
  // 708 to either side.
  const float room = RectTransform::AreaOf(GetObject()).max.x - RectTransform::AreaOf(*con_).max.x - kScreenMargin;
  Vec3 position = con_->LocalPosition();
  // Without room the bubble is centred, since std::clamp needs a lower bound that is not above the
  // upper one.
  position.x = room > 0 ? std::clamp(position.x, -room, room) : 0;
  con_->SetLocalPosition(position);
}

void TalkView::OnShowTalkByTalk(const std::string& talkKey, Vec3 position) {
  const TalkTemplate* row = TalkTemplate::Tem(talkKey);
  if (!row) return Log::Error("配置有误              =={}", talkKey);
  OnShowTalk(Random::Pick(Split(row->talk, ";")), position);
}

void TalkView::SetNextTime(float seconds) {
  // So 0 gives 3 s, -1 gives 999 s and 5 stays 5.
  tempTime_ = seconds == 0 ? defaultTime : seconds < 0 ? kEndlessTime : seconds;
}

void TalkView::OnShowStringByTalkWithTime(const std::string& textId, Vec3 position, float seconds) {
  // This comes first because OnShowTalk takes no time; the value waits in tempTime_ until Reveal.
  SetNextTime(seconds);
  OnShowTalk(textId, position);
}

void TalkView::OnShowTalkByTalkWithTime(const std::string& talkKey, Vec3 position, float seconds) {
  SetNextTime(seconds);
  OnShowTalkByTalk(talkKey, position);
}

void TalkView::OnFrame() {
  // An idle countdown must leave the bubble alone, because OnShowTalk switches it on before Reveal
  // sets the time.
  if (talkTime_ <= 0) return;
  talkTime_ -= Clock::Delta();
  con_->SetActive(talkTime_ > 0);
}

}  // namespace nayvo
