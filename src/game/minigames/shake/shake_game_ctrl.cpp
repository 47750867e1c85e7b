/*
 * Runs the turns around one score that the shakes of both sides raise. Her turn begins with the
 * AIShakeAndAddScore message, which adds a fixed amount and starts HandOver; that routine lets the
 * bottle react and, unless it went off, passes it to the player and opens his input. PlayerControl
 * then adds his strokes to the score and later gives the bottle back. Stage reads the score
 * against the thresholds, and the look of the bottle, her fear and the ending follow from it.
 */
#include "game/minigames/shake/shake_game_ctrl.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/time/random.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/shake/bottle_control.h"
#include "game/minigames/shake/common_animator_ctrl.h"
#include "game/minigames/shake/shake.h"
#include "game/minigames/shake/shake_main_view.h"

namespace nayvo {
namespace {

const std::vector<std::string> kBottleNames{"1001", "1002", "1003", "1004"};

constexpr int kRedStage = 3;
// Stages are counted thresholds, so a level that lists fewer than five cannot reach this one.
constexpr int kBurstingStage = 5;
/// The swelling in the stages 1 to 4.
constexpr std::array kWeights{20.f, 40.f, 65.f, 100.f};
// The share of green and blue left in stage 3; stage 4 leaves none.
constexpr float kFlushedColor = 0.3f;

}  // namespace

NAYVO_COMPONENT(ShakeGameCtrl);

void ShakeGameCtrl::Load(const Fields& fields) {
  fields.Read("aiAni", aiAni);
  fields.Read("playerAni", playerAni);
  fields.Read("aiHand", aiHand);
  fields.Read("playerHand", playerHand);
  fields.Read("facePointForEffict", facePointForEffict);
  fields.Read("currentLevelsBottleName", currentLevelsBottleName);
  fields.Read("currentLevelsBottle", currentLevelsBottle);
  fields.Read("eachBottleLevels", eachBottleLevels);
  fields.Read("aiShakeBottleAdditionScore", aiShakeBottleAdditionScore);
  fields.Read("changePunishOfBottleScore", changePunishOfBottleScore);
  fields.Read("bottleJoggleSoft", bottleJoggleSoft);
  fields.Read("bottleJoggleHard", bottleJoggleHard);
  fields.Read("pijiuEfficts", pijiuEfficts);
  fields.Read("xiangbinEfficts", xiangbinEfficts);
  fields.Read("keleEfficts", keleEfficts);
  fields.Read("xuebiEfficts", xuebiEfficts);
  fields.Read("waitForAIShakeBottleAni", waitForAIShakeBottleAni);
  fields.Read("waitForPlayerGetBottleToIdle", waitForPlayerGetBottleToIdle);
  fields.Read("waitForPlayerReturnHoldIdle", waitForPlayerReturnHoldIdle);
  fields.Read("waitForPlayerEffict1", waitForPlayerEffict1);
  fields.Read("waitForPlayerEffict2", waitForPlayerEffict2);
  fields.Read("waitForPlayer_All_EffictS_Done", waitForPlayer_All_EffictS_Done);
  fields.Read("waitForAIEffict1", waitForAIEffict1);
  fields.Read("waitForAI_All_EffictS_Done", waitForAI_All_EffictS_Done);
}

void ShakeGameCtrl::OnCreated() {
  SceneSingletonLite::OnCreated();
  // The bottle must exist before the next two steps, which look up its child and put it in her
  // hand.
  MakeBottle();
  firePoint = currentLevelsBottle->Child(NameOf(AllString::FirePoint));
  HoldTheBottle(*aiHand);
  MsgHandle::Instance().Add(Msg::AIShakeAndAddScore, this, &ShakeGameCtrl::AIShakeAndAddScore);
  MsgHandle::Instance().Add(Msg::AIPutBottleDown, this, &ShakeGameCtrl::AIPutBottleDown);
}

// A known name gets a new bottle. With an unknown or empty name, a bottle that the template
// brought is kept together with that name, and only without one is a name drawn.
void ShakeGameCtrl::MakeBottle() {
  if (std::ranges::count(kBottleNames, currentLevelsBottleName) == 0) {
    if (currentLevelsBottle) return;
    currentLevelsBottleName = Random::Pick(kBottleNames);
  }
  // Drops the first two characters, so "1003" loads "pingzi_03".
  currentLevelsBottle = Instantiate("Entities/Shake/pingzi_" + currentLevelsBottleName.substr(2));
}

void ShakeGameCtrl::OnFirstFrame() {
  const Vec3 eye = Shake::shakeCamera->Position();
  Log::Error("({:.1f}, {:.1f}, {:.1f})dsadasdasdasdadsadsa", eye.x, eye.y, eye.z);
}

void ShakeGameCtrl::OnDisabled() {
  MsgHandle::Instance().Remove(Msg::AIShakeAndAddScore, this);
  MsgHandle::Instance().Remove(Msg::AIPutBottleDown, this);
}

void ShakeGameCtrl::OnRemoved() {
  // Once it is put down it is no longer below the map, and would be left standing in the next one.
  if (currentLevelsBottle && !currentLevelsBottle->Parent()) currentLevelsBottle->Destroy();
}

void ShakeGameCtrl::HoldTheBottle(Object& holder) {
  currentLevelsBottle->SetParent(&holder, false);
  // Only the scale is carried over. The other local values go back to their defaults, so the
  // bottle sits in the new hand without the offset or tilt it had before.
  currentLevelsBottle->SetLocal({.scale = currentLevelsBottle->LocalScale()});
}

// Each threshold is raised by the amount that her shake adds. With thresholds of 5 and 10 and an
// addition of 10, a score of 18 passes 15 but not 20, which is stage 1.
int ShakeGameCtrl::Stage() const {
  const auto reached = [this](float level) { return bottleLevelByScore >= level + aiShakeBottleAdditionScore; };
  return static_cast<int>(std::ranges::count_if(eachBottleLevels, reached));
}

void ShakeGameCtrl::BottleChangeStateByBottleLevelScore() {
  const int stage = Stage();
  if (stage == 0) return;
  // Both early returns also guard the lookup below, as kWeights has entries for the stages 1 to 4
  // only: stage 3 reads index 2, which is 65.
  if (stage >= kBurstingStage) return Decide();
  Log::Info("瓶子此时为  {}  阶段", stage);
  BottleControl& bottle = *BottleControl::Instance();
  bottle.FunctionOfGetFat(kWeights[stage - 1]);
  // Her fear follows the stage as the swelling does, down as well as up.
  aiAni->SetBool("afraid", stage >= kRedStage);
  if (stage < kRedStage) return;
  bottle.BottleChangeColor(stage == kRedStage ? kFlushedColor : 0);
  bottle.BottleJoggle(stage == kRedStage ? bottleJoggleSoft : bottleJoggleHard);
}

void ShakeGameCtrl::AIShakeAndAddScore() {
  // Counts her shake once a turn, however often the message arrives. HandOver clears the flag when
  // the bottle leaves her hand.
  if (std::exchange(isAIStartAdditionScoreHasPlay, true)) return;
  bottleLevelByScore += aiShakeBottleAdditionScore;
  Log::Error("AIStartAdditionScore 方法后瓶子此时的分数  {}", bottleLevelByScore);
  Start(HandOver());
}

Routine ShakeGameCtrl::HandOver() {
  co_await Seconds(waitForAIShakeBottleAni);
  BottleChangeStateByBottleLevelScore();
  // The call above may have ended the game, and it sets one of these flags before it returns.
  // Without this check the burst bottle would still be passed on.
  if (isPlayerWin || isplayerLose) co_return;

  Log::Error("要切递瓶子了");
  ShakeMainView::Say("20402", 1);
  CommonAnimatorCtrl::Instance().Ani_AIGiveBottleToPlayer(*aiAni);
  CommonAnimatorCtrl::Instance().Ani_PlayerGetBottle(*playerAni);
  HoldTheBottle(*playerHand);
  // Clearing both flags readies her next turn, and from here on a burst counts against the player.
  isAIStartAdditionScoreHasPlay = isAIShaking = false;
  isPlayerShaking = true;
  // Every pass costs a little pressure, in both directions. With the defaults, her shake adds 10
  // and this takes 1 away.
  PunishOfChangeBottleFunc();
  co_await Seconds(waitForPlayerGetBottleToIdle);

  if (!std::exchange(isFirstChange, true)) Broadcast(Msg::ShowOrHideMovedHand, true);
  // Input opens only after his taking clip has had its time, so no stroke counts while the bottle
  // is still on its way.
  isPlayerCanAction = true;
}

// The hint is hidden on the first press alone, but the signal goes out on each one, since the HUD
// hides its button after every turn and needs it to show the button again.
void ShakeGameCtrl::PlayerAction() {
  if (!std::exchange(isPlayerFirstTouch, true)) Broadcast(Msg::ShowOrHideMovedHand, false);
  OnPlayerCanActionAndClickMouseAction.Emit();
}

void ShakeGameCtrl::AIGetTheBottle() {
  constexpr float kLineTime = 0.8f;
  // Reads the score as it stands before the pass is charged. From the bursting stage on she
  // neither speaks nor moves, as Decide takes over there.
  if (Stage() < kRedStage) {
    ShakeMainView::Say("20406", kLineTime);
    CommonAnimatorCtrl::Instance().Ani_AIGetBottleNormal(*aiAni);
  } else if (Stage() < kBurstingStage) {
    ShakeMainView::Say("20407", kLineTime);
    CommonAnimatorCtrl::Instance().Ani_AIGetBottleCareful(*aiAni);
  }
}

}  // namespace nayvo
