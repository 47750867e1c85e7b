#pragma once

#include "data/tables/guess_the_action_template.h"
#include "framework/role/role_ani.h"
#include "game/minigames/common/level_tools.h"

namespace nayvo {

/// Charades: she acts out a mime, and the player names it. The HUD takes the answer and ends the level.
class GuessTheAction : public MapBase {
 public:
  /// The reaction lines that were said last, so that none comes twice running, even across levels.
  static inline int successTextIndex = -1;
  static inline int failTextIndex = -1;

  /// Reads "(x,y,z)"; throws Error on anything else.
  static Vec3 ParseStringToVector3ByDouHao(std::string_view text);

  void OnStart() override;
  /// She greets the player, and starts to act behind a fade.
  void Init() { Start(Greet()); }
  void PlaySuccessAniAndTalk();
  /// She protests, and acts on.
  void PlayFailAniAndTalk();

  /// The mime of this level, once play has started.
  const GuessTheActionTemplate& Mime() const { return *currentAction; }

 private:
  void OnCreated() override;
  Routine Greet();
  void Act();
  void PlaceParts(Vec3 position, Vec3 angles);

  Handle<RoleAni> girl_;
  const LevelTemplate* currLevelTemplete = nullptr;
  const GuessTheActionTemplate* currentAction = nullptr;
};

}  // namespace nayvo
