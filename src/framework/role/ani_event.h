#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Turns the events of a character's clips, which call these by name, into bus messages.
class AniEvent : public Component {
 public:
  static void FlyOver();
  static void GetEnti();
  static void AIStartAdditionScore();
  static void AIPutTheBottleOnTheGround();

 private:
  void OnCreated() override;
};

}  // namespace nayvo
