// The bottle goes off.

#include "engine/core/log.h"
#include "engine/scene/motion.h"
#include "framework/common.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/shake/bottle_control.h"
#include "game/minigames/shake/common_animator_ctrl.h"
#include "game/minigames/shake/shake_game_ctrl.h"
#include "game/minigames/shake/shake_main_view.h"

namespace nayvo {
namespace {

// Positions in an Effects list, so the lists in the level's data must keep this order. The
// routines read them with at(), which throws if an entry is absent.
enum Effect { kJet, kScreenSplash, kScreenDrips, kFaceFoam };

constexpr float kRightingTime = 0.5f;

const char* Spelt(bool value) { return value ? "True" : "False"; }
void PlayAt(const Template& effect, Object& point) { effect.Instantiate(&point).SetLocalPosition(Vec3(0)); }

}  // namespace

// Whoever holds the bottle loses. The result flags have to be set before GameEndEffict, which
// chooses the spray by them, and HandOver also reads them to stop the pass.
void ShakeGameCtrl::Decide() {
  Log::Info("瓶子此时为  5  阶段  胜负已决  玩家  {}  AI  {}", Spelt(isPlayerShaking), Spelt(isAIShaking));
  if (isAIShaking) {
    isPlayerWin = true;
    CommonAnimatorCtrl::Instance().Ani_AILose(*aiAni);
  }
  if (isPlayerShaking) {
    isplayerLose = true;
    // Stops PlayerControl from reading the pointer, so further movement cannot set the bottle off
    // a second time.
    isPlayerCanAction = false;
    OnPlayerLoseAndDisableTheButtonAction.Emit();
    CommonAnimatorCtrl::Instance().Ani_AIWin(*aiAni);
  }
  GameEndEffict(currentLevelsBottleName);
}

const ShakeGameCtrl::Effects& ShakeGameCtrl::EffectsOf(const std::string& bottleName) const {
  if (bottleName == "1002") return xiangbinEfficts;
  if (bottleName == "1003") return keleEfficts;
  if (bottleName == "1004") return xuebiEfficts;
  // A template's own bottle sprays like the first, so that its game ends too.
  return pijiuEfficts;
}

void ShakeGameCtrl::GameEndEffict(const std::string& bottleName) {
  BottleControl::Instance()->BottleCapFlyAway();
  Common::PlaySoundEffect("SFX:separate");
  if (isplayerLose) Start(SprayPlayer(EffectsOf(bottleName)));
  if (isPlayerWin) Start(SprayAI(EffectsOf(bottleName)));
}

// Takes the list by value because the routine outlives the call that starts it. With the default
// waits he lets go after 1 second, the splash comes at 2, the drips at 3 and the result at 8.
Routine ShakeGameCtrl::SprayPlayer(Effects effects) {
  CommonAnimatorCtrl::Instance().Ani_PlayerReturnHoldIdle(*playerAni);
  PlayAt(*effects.at(kJet), *firePoint);
  co_await Seconds(waitForPlayerReturnHoldIdle);

  LetGoOfBottle();
  co_await Seconds(waitForPlayerEffict1);

  ShakeMainView::Say("20408", 1);
  Common::PlaySoundEffect("SFX:002_girl_laugh");
  OnPlayerEfficet2Action.Emit(*effects.at(kScreenSplash));
  co_await Seconds(waitForPlayerEffict2);

  OnPlayerEfficet3Action.Emit(*effects.at(kScreenDrips));
  co_await Seconds(waitForPlayer_All_EffictS_Done);

  Log::Error("失败结算了");
  ShowWin();
}

// The bottle is not released here: that waits for the AIPutBottleDown message. With the default
// waits the foam comes after 1 second and the result after 6.
Routine ShakeGameCtrl::SprayAI(Effects effects) {
  PlayAt(*effects.at(kJet), *firePoint);
  Common::PlaySoundEffect("SFX:003_girl_lose");
  co_await Seconds(waitForAIEffict1);

  ShakeMainView::Say("20409", 1);
  PlayAt(*effects.at(kFaceFoam), *facePointForEffict);
  co_await Seconds(waitForAI_All_EffictS_Done);

  Log::Error("胜利结算了");
  ShowWin();
}

void ShakeGameCtrl::AIPutBottleDown() {
  // Only the first message counts, and the flag is not cleared again, so the bottle is put down by
  // her once in the life of this object.
  if (std::exchange(isAIPutTheBottleOnTheGroundHasPlay, true)) return;
  LetGoOfBottle();
  currentLevelsBottle->SetEuler(Vec3(0));
}

void ShakeGameCtrl::LetGoOfBottle() {
  // The joggle has to end while the bottle is still in the hand, since BottleControl restores a
  // local rotation that it saved there. A joggle left running would also work against the righting
  // below.
  Broadcast(Msg::BottleStopJoggle);
  currentLevelsBottle->SetParent(nullptr);
  BottleReturnInitState();
}

void ShakeGameCtrl::BottleReturnInitState() {
  BottleControl& bottle = *BottleControl::Instance();
  // Swelling, colour and tilt return side by side and end at different times: the swelling takes a
  // number of frames, the colour 1 second and the tilt half a second.
  bottle.Start(bottle.BottleFromBigToNormalSlow());
  bottle.BottleColorReturnNormal();
  ForceTheBottleRotationToZero();
}

void ShakeGameCtrl::ForceTheBottleRotationToZero() { Motion::Rotate(*currentLevelsBottle, Vec3(0), kRightingTime); }

}  // namespace nayvo
