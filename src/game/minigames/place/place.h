#pragma once

#include "game/minigames/yes_no/yes_no_game.h"

namespace nayvo {

/// He covers his eyes while she hides a treat or something nasty behind the board. The player reads her face and
/// says whether he will eat it. It cannot be lost.
class Place : public YesNoGame {
 public:
  void OnStart() override;
  void Clear() override;
  void ShowItems(int round) override;
  void MakeChoice(bool yes);

 private:
  void OnCreated() override;

  Routine Serve();
  void ChooseFood();
  Routine Reveal();
  Routine OnCameraMoveOver();
  Routine RoleLookTargetOver();
  Routine Return();
  void EndRound(int round);
  bool IsWrong() const { return isSelectYes != npcSelectYes; }

  Handle<Role> boy_;
  /// His hands, as he sees them.
  Handle<Animator> hands_;
  int round_ = 0;
  bool isSelectYes = false;
  /// Where the camera was before the close-up.
  CameraPoint oldCp;
};

}  // namespace nayvo
