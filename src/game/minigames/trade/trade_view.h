#pragma once

#include "game/minigames/common/hud.h"
#include "game/minigames/trade/trade.h"

namespace nayvo {

class LoopLayoutGrid;
class Slider;

/// The HUD of Trade: the player's four goods, the balance of the deal and the guide.
class TradeView : public Hud {
 public:
  /// Where she comments on her moves, and where she opens and closes the game.
  static inline Vec3 talkPos{0};
  static inline Vec3 beginTalkPos{0};

  /// The slider's value when he has given that much more than he got. Small differences show the most.
  static float BalanceOf(int difference);

  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void OnRefreshItem();
  void OnShowUi(bool shown);
  void OnTradePrice(TradeRole* boy) { SetProProcess(BalanceOf(boy->selfPrice - boy->otherPrice)); }
  void OnShowGuide(bool) { shouzhi->SetActive(true); }
  void SetProProcess(float value);

  void OnCreateCall(int id, Object& cell, int index);
  void OnRefreshCall(int id, Object& cell, int index);
  void OnCellTapped(Object& cell);
  Routine Restock(Handle<Object> cell);
  void RebuildGrid();

  Handle<LoopLayoutGrid> llg;
  Handle<Object> levleTex;
  Handle<Slider> proSlider;
  Handle<Object> shouzhi;
  Handle<Trade> trade;
  TradeRole::GoodsList goodsList;
};

}  // namespace nayvo
