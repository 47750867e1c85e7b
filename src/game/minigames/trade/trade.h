#pragma once

#include "game/minigames/common/level_tools.h"
#include "game/minigames/trade/trade_role.h"

namespace nayvo {

/// Barter: the two take turns to throw goods on the table or press a button. Two agreements in a row win the level,
/// and a refusal by either loses it.
class Trade : public MapBase {
 public:
  Handle<TradeRole> girl;
  Handle<TradeRole> boy;

  void OnStart() override;
  /// Gives her the personality that the row names. Throws when there is no such one.
  void Init(const LevelTemplate& lt);
  /// The player offers the goods with this key, if it is his turn.
  void ThrowGoods(int id);

 private:
  void OnCreated() override;
  Routine Intro();
  void SelfHandleOver(TradeRole::Operate) { girl->Handle(0); }
  void NpcHandleOver(TradeRole::Operate);

  const LevelTemplate* currLevelTemplete = nullptr;
  bool isSHouGuide = false;
};

}  // namespace nayvo
