#pragma once

#include "game/minigames/gift/gift_game.h"

namespace nayvo {

/// He brings her a sheet of bubble wrap, and the player pops every bubble. It cannot be lost.
class Bubbles : public GiftGame {
 public:
  Bubbles();

  void OnStart() override;
  /// Switches to the close-up.
  void ShowAllBubbles();
  void OnDown() { isDown = true; }
  void OnUp() { isDown = false; }
  /// How many are still whole; 0 until the close-up.
  int BubblesLeft() const { return bubblesCnt; }

 private:
  void OnFrame() override;
  void Pop(Object& bubble);

  bool isDown = false;
  /// The close-up is shown.
  bool isInted = false;
  int bubblesCnt = 0;
};

}  // namespace nayvo
