#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/role/role_ani.h"
#include "util/scene_singleton_lite.h"

namespace nayvo {

/// The referee of Shake: the pressure in the bottle, whose turn it is, and who gets sprayed. She is the "AI", and her
/// clips pace her turn through their events.
class ShakeGameCtrl : public SceneSingletonLite<ShakeGameCtrl> {
 public:
  Handle<RoleAni> aiAni;
  Handle<RoleAni> playerAni;
  Handle<Object> aiHand;
  Handle<Object> playerHand;
  /// "1001" to "1004". With any other name the template brings the bottle, or else one of the four is drawn.
  std::string currentLevelsBottleName;
  Handle<Object> currentLevelsBottle;

  /// The pressure.
  float bottleLevelByScore = 0;
  bool isAIShaking = true;
  bool isPlayerShaking = false;
  bool isPlayerCanAction = false;
  /// She was sprayed; he was.
  bool isPlayerWin = false;
  bool isplayerLose = false;

  Signal<> OnPlayerCanActionAndClickMouseAction;
  Signal<> OnPlayerLoseAndDisableTheButtonAction;
  /// The drink hits the screen, and then runs down it.
  Signal<const Template&> OnPlayerEfficet2Action;
  Signal<const Template&> OnPlayerEfficet3Action;

  /// How many of the five thresholds the pressure has reached.
  int Stage() const;
  /// Makes the bottle show its stage. At the last, it goes off in the hand that holds it.
  void BottleChangeStateByBottleLevelScore();
  /// For every press in the player's turn.
  void PlayerAction();
  void AIGetTheBottle();
  void PunishOfChangeBottleFunc() { bottleLevelByScore -= changePunishOfBottleScore; }
  void HoldTheBottle(Object& holder);
  void PlayerLoseAndDisableTheButton() { OnPlayerLoseAndDisableTheButtonAction.Emit(); }

 private:
  /// The jet, the splash on the screen, the drips on the screen, and the foam on her face.
  using Effects = std::vector<std::shared_ptr<Template>>;

  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnRemoved() override;
  void MakeBottle();
  void AIShakeAndAddScore();
  Routine HandOver();

  // In shake_game_ctrl_ending.cpp
  void Decide();
  const Effects& EffectsOf(const std::string& bottleName) const;
  void GameEndEffict(const std::string& bottleName);
  Routine SprayPlayer(Effects effects);
  Routine SprayAI(Effects effects);
  void AIPutBottleDown();
  void LetGoOfBottle();
  void BottleReturnInitState();
  void ForceTheBottleRotationToZero();

  /// The thresholds, rising. Each lies `aiShakeBottleAdditionScore` higher than it says.
  std::vector<float> eachBottleLevels{0, 0, 0, 0, 0};
  float aiShakeBottleAdditionScore = 10;
  float changePunishOfBottleScore = 1;
  float bottleJoggleSoft = 2;
  float bottleJoggleHard = 4;

  Handle<Object> facePointForEffict;
  Handle<Object> firePoint;
  Effects pijiuEfficts, xiangbinEfficts, keleEfficts, xuebiEfficts;

  float waitForAIShakeBottleAni = 1;
  float waitForPlayerGetBottleToIdle = 1;
  float waitForPlayerReturnHoldIdle = 1;
  float waitForPlayerEffict1 = 1;
  float waitForPlayerEffict2 = 1;
  float waitForPlayer_All_EffictS_Done = 5;
  float waitForAIEffict1 = 1;
  float waitForAI_All_EffictS_Done = 5;

  bool isFirstChange = false;
  bool isPlayerFirstTouch = false;
  bool isAIStartAdditionScoreHasPlay = false;
  bool isAIPutTheBottleOnTheGroundHasPlay = false;
};

}  // namespace nayvo
