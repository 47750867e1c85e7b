/*
 * Shows the player's goods and the balance of the deal, and turns taps on cells into offers.
 * Messages from the two sides drive it: a new hand is copied into goodsList, a new price moves the
 * slider, and others show or hide the controls and the guide. A tap goes to Trade with the key
 * kept in the cell's name, and then Restock swaps the goods in the grid. Init has to set trade
 * first, as refreshes and taps are ignored without it.
 */
#include "game/minigames/trade/trade_view.h"

#include "engine/core/text.h"
#include "engine/scene/motion.h"
#include "engine/ui/controls/slider.h"
#include "framework/common.h"
#include "framework/ui/event_handle.h"
#include "framework/uti.h"
#include "framework/widgets/loop_layout_grid.h"

namespace nayvo {
namespace {

constexpr float kCellPopTime = 0.2f;

}  // namespace

NAYVO_COMPONENT(TradeView);

float TradeView::BalanceOf(int difference) {
  constexpr float kStep = 1.f / 6;
  const auto gap = static_cast<float>(std::abs(difference));
  // Steps end at 40, 100 and 190, so the same gap moves the slider less as the difference grows.
  // 40 gives 1/6, 70 gives 1.5 steps or 0.25, 100 gives 1/3 and 190 gives 1/2; a negative
  // difference mirrors them.
  const float steps = gap <= 40 ? gap / 40 : gap <= 100 ? 1 + (gap - 40) / 60 : 2 + (gap - 100) / 90;
  return (difference < 0 ? -steps : steps) * kStep;
}

void TradeView::OnCreated() {
  const Object& view = GetObject();
  talkPos = view.Child("Answer").LocalPosition();
  beginTalkPos = view.Child("Answer2").LocalPosition();
  levleTex = view.Child("LevelTex");
  proSlider = view.Require<Slider>("pro/Slider");
  shouzhi = view.Child("shouzhi_zuo");
  llg = view.Require<LoopLayoutGrid>("Scroll View/Viewport/Content");
  llg->onCreateCellCall = std::bind_front(&TradeView::OnCreateCall, this);
  llg->onRefreshCellCall = std::bind_front(&TradeView::OnRefreshCall, this);
  MsgHandle& bus = MsgHandle::Instance();
  bus.Add(Msg::Trade_Item_Refresh, this, &TradeView::OnRefreshItem);
  bus.Add(Msg::ShowUi, this, &TradeView::OnShowUi);
  bus.Add(Msg::Trade_Price, this, &TradeView::OnTradePrice);
  bus.Add(Msg::Show_Guid, this, &TradeView::OnShowGuide);
}

void TradeView::Init(const WindowArgs&) {
  trade = Playing<Trade>();
  shouzhi->SetActive(false);
  // The goods and the slider stay hidden until her Ready broadcasts ShowUi.
  OnShowUi(false);
  proSlider->SetValue(0);
  WriteLevelLabel(*levleTex);
  OnRefreshItem();
  RebuildGrid();
  trade->Init(RowOf(*trade));
}

void TradeView::OnRefreshItem() {
  // A new map deals its hands before this window is opened for it.
  if (trade) goodsList = trade->boy->goodsList();
}

void TradeView::OnShowUi(bool shown) {
  GetObject().Child("Scroll View").SetActive(shown);
  GetObject().Child("pro").SetActive(shown);
  if (!shown) shouzhi->SetActive(false);
}

void TradeView::SetProProcess(float value) {
  // Starts from the value now shown, so a price that arrives during a move carries on without a
  // jump.
  Tweens::Value(this, proSlider->Value(), value, 0.3f, [this](float now) { proSlider->SetValue(now); }).OnComplete([] {
    Common::PlayUIImpactFeedback(Common::kHapticTap);
  });
}

void TradeView::RebuildGrid() {
  llg->totalCount = goodsList.size();
  llg->Reset();
}

void TradeView::OnCreateCall(int, Object& cell, int) {
  EventHandle::Add<EventHandle::Click>(cell, [this](Object& tapped) { OnCellTapped(tapped); });
}

void TradeView::OnRefreshCall(int id, Object& cell, int) {
  // OnCellTapped parses the key back out of this name, so it has to stay a plain number.
  cell.name = std::to_string(goodsList.at(id)->key);
  cell.Require<Image>("Icon").sprite = Uti::GetSprite(goodsList[id]->icon);
}

void TradeView::OnCellTapped(Object& cell) {
  // Tested before the feedback, so that a tap out of turn neither buzzes nor makes the cell
  // shrink.
  if (!trade || trade->boy->isHandOver()) return;
  shouzhi->SetActive(false);
  Common::PlayUIImpactFeedback(Common::kHapticTap);
  trade->ThrowGoods(ParseInt(cell.name).value());
  // It runs on if the window is hidden, or the cell would come back shrunken.
  Routines::Start(&cell, Restock(cell));
}

Routine TradeView::Restock(Handle<Object> cell) {
  co_await Motion::Scale(*cell, Vec3(0), kCellPopTime);
  // The grid is rebuilt while the cell has no size, so the change of goods is not seen. The cell
  // then grows to 1.1 and settles at 1.
  RebuildGrid();
  co_await Motion::Scale(*cell, Vec3(1.1f), kCellPopTime);
  Motion::Scale(*cell, Vec3(1), kCellPopTime);
}

}  // namespace nayvo
