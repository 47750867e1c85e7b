/*
 * Turns the pointer's vertical movement into strokes that raise the pressure kept by
 * ShakeGameCtrl. A press starts the hold timer and the tracking, each later frame may raise the
 * worth of a stroke and count one, and a release resets it all. Nothing is read unless the
 * referee's isPlayerCanAction is set. Handing the bottle back also starts here, when the HUD's
 * button asks for it.
 */
#include "game/minigames/shake/player_control.h"

#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "framework/common.h"
#include "game/minigames/shake/common_animator_ctrl.h"
#include "game/minigames/shake/shake_game_ctrl.h"
#include "game/minigames/shake/shake_main_view.h"

namespace nayvo {
namespace {

/// She teases him with one of these, once a game, when his strokes come to be worth this much.
const std::vector<const char*> kHurryLines{"20403", "20404", "20405"};
constexpr float kHurrySpeed = 2;

ShakeGameCtrl& Referee() { return *ShakeGameCtrl::Instance(); }

}  // namespace

NAYVO_COMPONENT(PlayerControl);

void PlayerControl::Load(const Fields& fields) {
  fields.Read("playerRoleAni", playerRoleAni);
  fields.Read("moveCriticalValue", moveCriticalValue);
  fields.Read("bottleLevelUpSpeed", bottleLevelUpSpeed);
  fields.Read("waitForPlayerGiveAni", waitForPlayerGiveAni);
}

// The order matters. Press stores the pointer's position before FollowPointer compares with it, so
// a new press does not count the jump from the last one, and Release clears the flags before the
// timer and the tracking look at them.
void PlayerControl::OnFrame() {
  if (!Referee().isPlayerCanAction) return;
  if (Input::WentDown()) Press();
  if (Input::WentUp()) Release();
  if (isTimerStart) RunHoldTimer();
  if (isMouseClick) FollowPointer();
}

void PlayerControl::Press() {
  // The first press of a game hides the swipe hint, and every press brings up the button that
  // passes the bottle.
  Referee().PlayerAction();
  lastMousePos_Y = Input::Position().y;
  isMouseClick = isTimerStart = true;
}

void PlayerControl::Release() {
  Log::Warning("{}    bottleLevelUpSpeed", bottleLevelUpSpeed);
  Log::Warning("{}    bottleLevel", Referee().bottleLevelByScore);
  PlayerStateInit();
}

// Each full second of holding adds one to the worth of a stroke. It starts at 1, so the first
// second makes it 2, which is kHurrySpeed and sets off her teasing line.
void PlayerControl::RunHoldTimer() {
  if (timer < 1) {
    timer += Clock::Delta();
    return;
  }
  timer = 0;
  bottleLevelUpSpeed += 1;
  if (bottleLevelUpSpeed >= kHurrySpeed && !std::exchange(aiHadSpoken, true)) {
    ShakeMainView::Say(Random::Pick(kHurryLines), 1);
  }
}

// A stroke needs a move beyond the threshold in a direction other than the last stroke's. With
// 0.2, moves of +5, +5 and -5 count two strokes, as the second only carries on upwards.
void PlayerControl::FollowPointer() {
  currentMousePos_Y = Input::Position().y;
  const float move = currentMousePos_Y - std::exchange(lastMousePos_Y, currentMousePos_Y);
  if (move == 0) return;
  if (move > moveCriticalValue && !isUp) {
    isUp = true;
    isDown = false;
    CommonAnimatorCtrl::Instance().Ani_PlayerHandUp(*playerRoleAni);
    CountStroke();
  } else if (move < -moveCriticalValue && !isDown) {
    isDown = true;
    isUp = false;
    CommonAnimatorCtrl::Instance().Ani_PlayerHandDown(*playerRoleAni);
    CountStroke();
  }
  // Runs on any movement, counted or not, and may end the game if the last threshold has been
  // reached.
  Referee().BottleChangeStateByBottleLevelScore();
}

void PlayerControl::CountStroke() {
  Referee().bottleLevelByScore += bottleLevelUpSpeed;
  Common::PlaySoundEffect("SFX:bubble");
}

void PlayerControl::PlayerStateInit() {
  CommonAnimatorCtrl::Instance().Ani_PlayerReturnHoldIdle(*playerRoleAni);
  // With both directions cleared, the first stroke of the next press counts whether it goes up or
  // down.
  isMouseClick = isUp = isDown = isTimerStart = false;
  bottleLevelUpSpeed = 1;
  timer = 0;
}

void PlayerControl::PlayerGiveBottleToAI() {
  CommonAnimatorCtrl::Instance().Ani_PlayerGiveBottleToAI(*Referee().playerAni);
  // Comes before the delayed part, because it picks her reaction by the stage and the pass lowers
  // the score.
  Referee().AIGetTheBottle();
  // The bottle changes hands only once his giving clip has had its time. Both turn flags flip
  // together, as they decide who is sprayed.
  After(waitForPlayerGiveAni, [] {
    ShakeGameCtrl& referee = Referee();
    referee.HoldTheBottle(*referee.aiHand);
    referee.isPlayerShaking = false;
    referee.isAIShaking = true;
    referee.PunishOfChangeBottleFunc();
  });
}

}  // namespace nayvo
