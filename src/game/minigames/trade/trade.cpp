/*
 * Links the two sides of the barter and passes the turn between them. His completed move makes her
 * answer at once through Handle; hers only brings up the guide, since his next move waits for a
 * tap. Init has to give her a personality before Intro calls Ready on her, because her decisions
 * read it.
 */
#include "game/minigames/trade/trade.h"

#include "engine/core/text.h"
#include "framework/camera/camera_controller.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/trade/trade_view.h"

namespace nayvo {
namespace {

const CameraPoint kTableView{{0, 6.44f, -2.49f}, {75, 0, 0}, 60, 1};

}  // namespace

NAYVO_COMPONENT(Trade);

void Trade::OnCreated() {
  MapBase::OnCreated();
  boy = GetObject().Require<TradeRole>("boy");
  girl = GetObject().Require<TradeRole>("girl");
  boy->handOverCall = [this](TradeRole::Operate move) { SelfHandleOver(move); };
  girl->handOverCall = [this](TradeRole::Operate move) { NpcHandleOver(move); };
  boy->other = girl;
  girl->other = boy;
}

void Trade::OnStart() {
  MapBase::OnStart();
  UiHandle::OpenWindow<TradeView>();
  Start(Intro());
}

void Trade::Init(const LevelTemplate& lt) {
  currLevelTemplete = &lt;
  // Only the part before the first comma names the trader, so "a,b" looks up "a".
  girl->tradeAiTemplate = TradeAITemplate::Tem(Split(lt.param, ",").front());
  if (!girl->tradeAiTemplate) throw Error("there is no trader \"{}\"", lt.param);
}

Routine Trade::Intro() {
  girl->Begin();
  co_await Seconds(1.5f);
  co_await CameraController::FlyTo(kTableView);
  girl->Ready();
  boy->Ready();
}

void Trade::ThrowGoods(int id) {
  if (girl->isHanding() || boy->isHandOver()) return;
  // Set before Handle, which reads his move from operate.
  boy->operate = TradeRole::Operate::place;
  boy->Handle(id);
}

void Trade::NpcHandleOver(TradeRole::Operate) {
  // The exchange lets the guide through once, after her first completed move in a teaching level.
  if (currLevelTemplete->teaching && !std::exchange(isSHouGuide, true)) Broadcast(Msg::Show_Guid, true);
}

}  // namespace nayvo
