#pragma once

#include "framework/role/role_ani.h"
#include "util/scene_singleton_lite.h"

namespace nayvo {

/// The player's swipes in Shake. A stroke counts once for each change of direction, and is worth one more for every
/// second that the pointer has been held.
class PlayerControl : public SceneSingletonLite<PlayerControl> {
 public:
  /// Rests his hand, and forgets the press.
  void PlayerStateInit();
  void PlayerGiveBottleToAI();

 private:
  void Load(const Fields& fields) override;
  void OnDisabled() override { aiHadSpoken = false; }
  void OnFrame() override;
  void Press();
  void Release();
  void RunHoldTimer();
  void FollowPointer();
  void CountStroke();

  Handle<RoleAni> playerRoleAni;
  /// A stroke is a move of more than this many pixels in a frame.
  float moveCriticalValue = 0.2f;
  /// What a stroke is worth.
  float bottleLevelUpSpeed = 1;
  float waitForPlayerGiveAni = 0.5f;

  float lastMousePos_Y = 0;
  float currentMousePos_Y = 0;
  bool isMouseClick = false;
  /// The way of the last stroke.
  bool isUp = false;
  bool isDown = false;
  bool isTimerStart = false;
  float timer = 0;
  bool aiHadSpoken = false;
};

}  // namespace nayvo
