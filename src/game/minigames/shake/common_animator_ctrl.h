/*
 * Ties each move of the two characters to one animator trigger, so that the game code does not
 * handle trigger names. It keeps no state: the caller passes the RoleAni to move, and Set fires
 * the trigger on it.
 */
#pragma once

#include "framework/role/role_ani.h"
#include "game/minigames/shake/all_string.h"
#include "util/base_singleton.h"

namespace nayvo {

/// The moves of the bottle game, by name.
class CommonAnimatorCtrl : public BaseSingleton<CommonAnimatorCtrl> {
 public:
  void Ani_PlayerHandUp(RoleAni& role) const { Set(role, AllString::isUp); }
  void Ani_PlayerHandDown(RoleAni& role) const { Set(role, AllString::isDown); }
  // Fires "isInit", both when the player lets go and when he is about to be sprayed.
  void Ani_PlayerReturnHoldIdle(RoleAni& role) const { Set(role, AllString::isInit); }
  void Ani_PlayerGetBottle(RoleAni& role) const { Set(role, AllString::isPlayerGetBottle); }
  void Ani_PlayerGiveBottleToAI(RoleAni& role) const { Set(role, AllString::isPlayerGiveBottle); }
  void Ani_AILose(RoleAni& role) const { Set(role, AllString::isAILose); }
  void Ani_AIWin(RoleAni& role) const { Set(role, AllString::isAIWin); }
  void Ani_AIGetBottleNormal(RoleAni& role) const { Set(role, AllString::isAIGetNormalBottle); }
  // AIGetTheBottle picks this one in the stages 3 and 4, and the normal one below 3.
  void Ani_AIGetBottleCareful(RoleAni& role) const { Set(role, AllString::isAIGetDangerBottle); }
  void Ani_AIGiveBottleToPlayer(RoleAni& role) const { Set(role, AllString::isAIGiveBottle); }

 private:
  static void Set(RoleAni& role, AllString trigger) { role.SetTrigger(NameOf(trigger)); }
};

}  // namespace nayvo
