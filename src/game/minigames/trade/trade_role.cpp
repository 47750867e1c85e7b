/*
 * Carries one side's move from the input to its outcome. Handle opens the move, a throw or a
 * button gesture shows it, and Handover completes it. isHandOver_ blocks a side and isHanding_
 * marks its move as running; completing a move frees the other side and leaves this one blocked,
 * which keeps the turns alternating. Both sides start blocked, and Ready frees her, so she moves
 * first.
 */
#include "game/minigames/trade/trade_role.h"

#include "data/save/user_data.h"
#include "engine/scene/fields.h"
#include "engine/time/random.h"
#include "framework/camera/camera_controller.h"
#include "framework/common.h"
#include "framework/ui/event_handle.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/trade/trade_view.h"

namespace nayvo {
namespace {

const CameraPoint kDealView{{0, 5.52f, -7.37f}, {33.69f, 0, 0}, 60, 1};
/// The only outfit whose sleeve her arm wears.
constexpr int kFirstOutfit = 1001;

}  // namespace

NAYVO_COMPONENT(TradeRole);

void TradeRole::Load(const Fields& fields) { fields.Read("isSelf", isSelf); }

void TradeRole::OnCreated() {
  const Object& side = GetObject();
  ani = side.Require<RoleAni>("Role");
  addBtn = side.Child("Add");
  agreeBtn = side.Child("Agree");
  rejectBtn = side.Child("Reject");
  hand = side.Child("Hand");
  handAni = hand->Child(isSelf || UserData::Single().usedSkin() == kFirstOutfit ? "Hand" : "Hand1");
  handAni->SetActive(true);
  hand->SetActive(false);
}

void TradeRole::OnFirstFrame() {
  // isGameover is static and outlives the map, so a new game has to clear it.
  isResult = isGameover = false;
  throwPoint = GetObject().Child("throwPoint");
  throwCenter = GetObject().Child("Center").Position();
  RefreshGoodList(0);
}

void TradeRole::Begin() {
  ani->Play("Begin");
  After(0.1f, [] { Broadcast(Msg::TALK_By_TalkTemplete, "18", TradeView::beginTalkPos); });
}

void TradeRole::Ready() {
  hand->SetActive(true);
  if (isSelf) {
    ani->GetObject().SetActive(false);
    for (Object* button : {addBtn.Get(), agreeBtn.Get(), rejectBtn.Get()}) {
      EventHandle::Add<EventHandle::Click>(*button, [this](Object& clicked) { OnClick(clicked); });
    }
    return;
  }
  isHandOver_ = false;
  Broadcast(Msg::ShowUi, true);
  // His operate is still none here, which Decide answers with a throw.
  After(0.5f, [this] { Handle(0); });
}

void TradeRole::OnClick(const Object& button) {
  if (isHandOver_) return;
  // A button with any other name counts as agree.
  operate = button.name == "Reject" ? Operate::reject : button.name == "Add" ? Operate::add : Operate::agree;
  Handle(0);
}

void TradeRole::Handle(int goodsId) {
  if (isHandOver_) return;
  // Both flags are set before the gesture starts, so further taps are refused until the other side
  // has completed its move.
  isHanding_ = isHandOver_ = true;
  if (!isSelf) operate = Decide(other->operate);
  if (operate == Operate::place) {
    // A throw clears the count, so her patience covers only the requests made since her last
    // throw.
    addContinuousCnt = 0;
    Throw(isSelf ? goodsId : Random::Pick(goodsList_)->key);
  } else if (operate != Operate::none) {
    Start(ShowClickHandle());
  }
}

void TradeRole::Handover() {
  if (!isHanding_ || isResult) return;
  lastOperate = operate;
  // The two agreements have to follow each other. If he agrees and she asks for more, her
  // lastOperate becomes add, and his next agree needs a new answer from her.
  const bool isDeal = operate == Operate::agree && other->lastOperate == Operate::agree;
  if (!isDeal && operate != Operate::reject) {
    other->isHandOver_ = isHanding_ = false;
    handOverCall(operate);
    return;
  }
  // Both sides stay blocked, so that nothing can be thrown or pressed after the end.
  if (std::exchange(isGameover, true)) return;
  isResult = true;
  if (isDeal) {
    Start(CloseDeal());
  } else {
    ShowLoss();
  }
}

Routine TradeRole::CloseDeal() {
  Broadcast(Msg::ShowUi, false);
  CancleReady();
  other->CancleReady();
  co_await CameraController::FlyTo(kDealView);
  const bool sheLost = Boy().selfPrice < Boy().otherPrice;
  Common::PlaySoundEffect(sheLost ? "SFX:003_girl_lose" : "SFX:003_girl_win");
  Broadcast(Msg::TALK_By_TalkTemplete, sheLost ? "12" : "11", TradeView::beginTalkPos);
  GetObject().Child("../Applause").SetActive(true);
  co_await Seconds(2);
  UiHandle::CloseAllWindows();
  ShowWin();
}

void TradeRole::CancleReady() {
  // Both sides are judged by his account, which is in list prices, and not by her own valuation.
  // If he gave 50 and got 80, his gain is 30: he plays "Success" and she plays "Lose".
  const int hisGain = Boy().otherPrice - Boy().selfPrice;
  ani->GetObject().SetActive(true);
  GameOver(isSelf ? hisGain > 0 : hisGain < 0);
  hand->SetActive(false);
}

}  // namespace nayvo
