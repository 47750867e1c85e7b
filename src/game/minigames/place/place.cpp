/*
 * Plays the rounds of a game in which the girl serves a food and the player says whether the boy
 * eats it. ShowItems starts Serve, which picks the food and ends by asking for an answer.
 * MakeChoice starts Reveal, which flies the camera out and hands over to OnCameraMoveOver. From
 * there the boy's reaction and the camera's return run side by side, and the answer decides which
 * of them ends the round. The routines share the current food, the two choices and the round
 * number.
 */
#include "game/minigames/place/place.h"

#include "engine/core/log.h"
#include "engine/scene/motion.h"
#include "framework/camera/camera_controller.h"
#include "framework/common.h"
#include "framework/ui/ui_handle.h"
#include "framework/util.h"
#include "game/minigames/place/place_main_view.h"

namespace nayvo {
namespace {

constexpr float kFoodScale = 1.5f;
const CameraPoint kNearer{{0, -0.15f, -5.6f}, {22.79f, 0, 0}, 60, 1.5f};
const CameraPoint kNearest{{0, -0.69f, -4.32f}, {22.79f, 0, 0}, 60, 1};
const CameraPoint kAbove{{0, 6.84f, -8.77f}, {45, 0, 0}, 60, 1};
const Vec3 kEmojiPlace{0, 2.61f, -5.97f};

void Say(const std::string& textId) { Broadcast(Msg::TALK_By_StringTemplete, textId, PlaceMainView::talkPos); }
void SayOneOf(const char* talkKey) { Broadcast(Msg::TALK_By_TalkTemplete, talkKey, PlaceMainView::talkPos); }

}  // namespace

NAYVO_COMPONENT(Place);

void Place::OnCreated() {
  YesNoGame::OnCreated();
  boy_ = GetObject().Require<Role>("SelfRole");
  hands_ = GetObject().Require<Animator>("Zvk120_Nayvo2_Hand");
  boy_->Hide();
}

void Place::OnStart() {
  MapBase::OnStart();
  UiHandle::OpenWindow<PlaceMainView>();
}

void Place::Clear() {
  YesNoGame::Clear();
  boy_->SetState(Role::STATE::IDLE);
}

void Place::ShowItems(int round) {
  round_ = round;
  isSelectYes = false;
  currLevelTemplete = &RowOf(*this, round);
  Start(Serve());
}

Routine Place::Serve() {
  co_await Seconds(Define::Over2Please);
  girl->SetState(Role::STATE::please);
  SayOneOf("22");
  // After does not hold this routine up, so the board's delay counts from her request, alongside
  // the wait below.
  After(Define::Danban2Up, [this] { RaiseBoard(); });
  co_await Seconds(Define::Please2Idle);
  girl->SetState(Role::STATE::IDLE);
  ChooseFood();
  co_await Seconds(Define::Idle2Bind);

  Log::Info("播放遮眼动作！");
  hands_->CrossFade("Blind");
  After(0.3f, [this] { girl->LookTarget(); });
  After(Define::Bind2Talk, [this] { Say(currLevelTemplete->finishTalk); });
  co_await Seconds(Define::Bind2UnBind);

  Log::Info("开始放东西");
  hands_->CrossFade("Blind_end");
  _curTrs->SetPosition(targetPoint->Position());
  // Her face is the player's clue: good for a food whose state is true, bad for the other kind.
  girl->SetState(npcSelectYes ? Role::STATE::good : Role::STATE::bad);
  After(0.8f, [this] { SayOneOf(npcSelectYes ? "9" : "10"); });
  co_await Seconds(3);
  Broadcast(Msg::Finish_Place);
  if (currLevelTemplete->teaching) Broadcast(Msg::Show_Guid, npcSelectYes);
}

void Place::ChooseFood() {
  Util::RemoveAllChildren(*itemCon);
  npcSelectYes = model.GetNpcSelect();
  for (const Food& food : BringFoods()) {
    food.object->SetLocalScale(Vec3(kFoodScale));
    // One kind stays on the table: if npcSelectYes is true, the foods with a true state remain
    // active and the others are hidden.
    food.object->SetActive(food.row->state == npcSelectYes);
    if (!food.object->IsActive()) continue;
    _curTrs = food.object;
    currItemTemplete = food.row;
  }
}

void Place::MakeChoice(bool yes) {
  isSelectYes = yes;
  Common::PlaySoundEffect(yes ? "SFX:002_boy_yes" : "SFX:002_boy_no");
  hands_->CrossFade(yes ? "Yes" : "No");
  After(0.8f, [yes] { Broadcast(Msg::Show_Talk_Self, PickTalk(yes ? "16" : "17")); });
  Start(Reveal());
}

/// The board drops, and the camera leaves his eyes to look at the two of them.
Routine Place::Reveal() {
  co_await Seconds(Define::ChoiseHandAni);
  LowerBoard();
  co_await Seconds(Define::danbanDown2success1);
  Say(model.GetTalkId(IsWrong() ? 6 : 5));
  // Yes to a food with a false state leaves isSelectYes true and npcSelectYes false, so IsWrong()
  // is true and the line above was number 6.
  girl->isSelectRight_2(IsWrong());
  girl->SetState(Role::STATE::jisuan1);

  const Camera& camera = SceneCamera();
  // Saved before the first flight, since Return flies back to this point.
  oldCp = {camera.GetObject().Position(), camera.GetObject().Euler(), camera.fieldOfView, 1};
  hands_->GetObject().SetActive(false);
  co_await CameraController::FlyTo(kNearer);
  co_await CameraController::FlyTo(kNearest);
  boy_->GetObject().SetActive(true);
  co_await Seconds(0.5f);
  co_await CameraController::FlyTo(kAbove);
  co_await OnCameraMoveOver();
}

Routine Place::OnCameraMoveOver() {
  Log::Info("----------- 玩家吃下食物 NPC嘲笑玩家或垂头丧气-----------");
  Say(model.GetTalkId(IsWrong() ? 8 : 7));
  girl->SetState(Role::STATE::jisuan2);
  model.Record(isSelectYes, npcSelectYes, isSelectYes);
  // Not awaited, so that he eats or refuses while this routine waits and then brings the camera
  // back.
  Start(RoleLookTargetOver());
  After(4, [this] { girl->SetState(Role::STATE::IDLE); });
  co_await Seconds(Define::success2);
  co_await Return();
}

/// He keeps his word.
Routine Place::RoleLookTargetOver() {
  // Both are copied before the first wait, because the next round overwrites the members they come
  // from.
  const int round = round_;
  const bool edible = currItemTemplete->state;
  co_await Seconds(Define::success2Eat);
  co_await NextFrame();
  Broadcast(Msg::ADD_EVIL, !IsWrong());
  Common::PlaySoundEffect(IsWrong() ? "SFX:001_boy_scream" : "SFX:001_boy_yeah");
  ShowOutcome(OutcomeNumber(isSelectYes, edible), kEmojiPlace);
  // A yes ends the round here, 1.2 + 4.5 = 5.7 seconds after the bite for a good food and 4.7 for
  // a nasty one. After a no, Return ends it.
  if (isSelectYes) {
    boy_->Eat(*_curTrs, edible);
    co_await Seconds(1.2f);
    edible ? boy_->SetState(Role::STATE::happy) : ReactToNasty(*boy_);
    co_await Seconds(edible ? 4.5f : 3.5f);
    EndRound(round);
  } else {
    boy_->SetState(edible ? Role::STATE::miss : Role::STATE::happy);
    co_await Seconds(edible ? 4.3f : 4.5f);
  }
  Broadcast(Msg::FINISH_ITEM);
}

Routine Place::Return() {
  const int round = round_;
  const bool refused = !isSelectYes;
  After(0.5f, [this] { boy_->Hide(); });
  co_await CameraController::FlyTo(oldCp);
  hands_->GetObject().SetActive(true);
  // After a yes the eating routine ends the round; going on would push the food aside and end the
  // round from here as well.
  if (!refused) co_return;
  // The food may have gone while the camera flew.
  if (_curTrs) co_await Motion::MoveLocal(*_curTrs, Motion::Axis::X, kFoodAside, 1);
  EndRound(round);
}

void Place::EndRound(int round) {
  boy_->SetState(Role::STATE::IDLE);
  // Once the next round has begun, the foods on the table are that round's.
  if (round == round_) Reset();
}

}  // namespace nayvo
