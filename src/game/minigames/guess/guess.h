#pragma once

#include "game/minigames/yes_no/yes_no_game.h"

namespace nayvo {

/// She shuts her eyes and decides whether she will eat what she is served; the dial gives her away. The player drags
/// a treat or something nasty onto the plate. It cannot be lost.
class Guess : public YesNoGame {
 public:
  void OnStart() override;
  void ShowItems(int round) override;
  void OnMouseDown();
  void OnMouseUp();

 private:
  void OnCreated() override;
  void OnFrame() override;

  Routine SetTable();
  Routine TurnNeedle();
  Routine Serve(bool isLeft);
  Routine PutBack();
  Routine Answer(bool isLeft);
  Routine RoleLookTarget();
  Routine RoleLookTargetOver(bool edible);
  void SayLine(int talkId);

  Vec3 PointerOnDragPlane() const;
  bool IsHeldOverPlate() const;

  Handle<Object> needle_;
  Handle<Object> arrow_;
  Tween arriving_;
  int proIndex = 0;
  bool _mouseDown = false;
  /// Where the held food returns to, and where the pointer last met its plane.
  Vec3 _currPos{0};
  Vec3 _oldHitPos{0};
  /// A food is on the plate.
  bool isOver = false;
  /// A release is being handled.
  bool isHandleing = false;
};

}  // namespace nayvo
