/*
 * Runs a round of Guess, from the laid table to her reaction. ShowItems starts SetTable, which
 * settles her answer, turns the needle to match and brings the foods. The round then waits for the
 * player: a food dropped on the plate leads to Answer, RoleLookTarget and RoleLookTargetOver in
 * turn. Her answer is fixed before he chooses, so the needle is a true hint.
 */
#include "game/minigames/guess/guess.h"

#include "engine/scene/motion.h"
#include "engine/time/random.h"
#include "framework/common.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/guess/main_view.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr float kThinkingTime = 2;
constexpr float kAnswerTime = 2;
// Degrees that the needle sways once it has settled.
constexpr float kNeedleSwing = 5;
/// Local x to which the screen slides.
constexpr float kScreenAside = 10;

}  // namespace

NAYVO_COMPONENT(Guess);

void Guess::OnCreated() {
  YesNoGame::OnCreated();
  needle_ = GetObject().Child("table/Ting01_bg01/Ting01_bg02/Dummy001/dipan/zhen");
  arrow_ = GetObject().Child("table/candian");
}

void Guess::OnStart() {
  MapBase::OnStart();
  UiHandle::OpenWindow<MainView>();
}

void Guess::ShowItems(int round) {
  // Both flags are still set from the food served last round, and OnMouseDown refuses every press
  // until they are cleared.
  isOver = isHandleing = false;
  currLevelTemplete = &RowOf(*this, round);
  proIndex = round;
  girl->SetState(Role::STATE::CLOSE_EYES);
  Start(SetTable());
}

Routine Guess::SetTable() {
  co_await Seconds(0.5f);
  Dq::SendChooseStart(proIndex);
  RaiseBoard();
  // Must come before TurnNeedle, which reads it to pick a side.
  npcSelectYes = model.GetNpcSelect();
  Start(TurnNeedle());
  co_await Seconds(0.5f);
  const std::vector<Food> foods = BringFoods();
  // Kept because OnMouseDown refuses to pick up a food while this slide is running. The list must
  // not be empty.
  arriving_ = foods.back().slide;
  co_await arriving_;
  if (!currLevelTemplete->teaching) co_return;
  // The lesson is the joke: the guide points at every food that she will regret, which may be none or both.
  for (size_t i = 0; i < foods.size(); ++i) {
    // She regrets a food when her answer and its state differ: a yes to a nasty one or a no to a
    // treat.
    if (foods[i].row->state == npcSelectYes) continue;
    arrow_->SetActive(true);
    Broadcast(Msg::Show_Guid, i == 0);
  }
}

Routine Guess::TurnNeedle() {
  // The sway of the last round loops without end and would keep turning the needle after the
  // reset.
  Tweens::KillAll(needle_);
  needle_->SetLocalEuler(Vec3(0));
  co_await Seconds(1);
  // A yes turns it negative and a no positive. If 30 is drawn for a yes, it goes to -30 and then
  // sways between -30 and -25.
  const float angle = Random::Range(10.f, 50.f) * (npcSelectYes ? -1 : 1);
  co_await Motion::RotateLocal(*needle_, {0, 0, angle}, 2);
  Motion::RotateLocal(*needle_, {0, 0, angle + kNeedleSwing}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

/// She gives her answer, then the screen slides away from the plate.
Routine Guess::Answer(bool isLeft) {
  Common::PlayUIImpactFeedback(Common::kHapticTap);
  Broadcast(Msg::SHOW_TIP, true);
  co_await Seconds(kThinkingTime);
  Broadcast(Msg::SHOW_TIP, false);
  girl->GiveAnswer(npcSelectYes);
  Broadcast(Msg::SELECT_FINISH, npcSelectYes);
  co_await Seconds(kAnswerTime);
  LowerBoard();
  co_await Motion::MoveLocal(*baffle, Motion::Axis::X, isLeft ? kScreenAside : -kScreenAside, 0.5f);
  co_await RoleLookTarget();
}

/// She sees what she has agreed to, or turned down.
Routine Guess::RoleLookTarget() {
  const bool edible = currItemTemplete->state;
  const bool right = npcSelectYes == edible;
  const int outcome = OutcomeNumber(npcSelectYes, edible);
  girl->LookTarget();
  model.Record(npcSelectYes, npcSelectYes, edible);
  Common::PlaySoundEffect(right ? "SFX:001_girl_yeah" : "SFX:001_girl_scream");
  // This falls 0.3 s after the call to isSelectRight below, since that waits only 0.6 s.
  After(0.9f, [this, outcome] { SayLine(outcome); });
  co_await Seconds(0.6f);
  girl->isSelectRight(right);
  co_await Seconds(right ? 1.8f : 2.1f);
  Broadcast(Msg::ADD_EVIL, !right);
  Dq::SendChooseEnd(proIndex, false, right ? 1 : 2);
  ShowOutcome(outcome, Vec3(0));
  co_await RoleLookTargetOver(edible);
  // The table is cleared before the message goes out, so that whoever answers it with a new round
  // finds it empty.
  Reset();
  Broadcast(Msg::FINISH_ITEM);
}

/// She keeps her word.
Routine Guess::RoleLookTargetOver(bool edible) {
  // The timer runs beside both branches. If she eats, the line comes about when her face changes,
  // also after 1 s.
  After(1, [this] { SayLine(0); });
  if (!npcSelectYes) {
    Motion::MoveLocal(*_curTrs, Motion::Axis::X, kFoodAside, 3);
    girl->SetState(edible ? Role::STATE::miss : Role::STATE::happy);
    co_await Seconds(edible ? 2.3f : 2.5f);
    co_return;
  }
  girl->Eat(*_curTrs, edible);
  co_await Seconds(1);
  edible ? girl->SetState(Role::STATE::happy) : ReactToNasty(*girl);
  co_await Seconds(edible ? 3.5f : 2.5f);
}

void Guess::SayLine(int talkId) { Broadcast(Msg::TALK_By_StringTemplete, model.GetTalkId(talkId), MainView::talkPos); }

}  // namespace nayvo
