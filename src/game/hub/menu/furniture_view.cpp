/*
 * Runs the decorate shop: it lists the pieces on offer, takes gold or a video for one, and has
 * Home put it in the room. RefreshView copies the offers from the save into getData_, and the
 * grid's callbacks fill the cells from that copy. OnClick picks the way to pay, and both ways end
 * in Equip. isClick_ holds off taps during a video and delivery_ does so while a delivered piece
 * is waiting. Init opens the counters and calls CrossPause, and Close undoes both.
 */
#include "game/hub/menu/furniture_view.h"

#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/camera/camera_controller.h"
#include "framework/common.h"
#include "framework/persistence.h"
#include "framework/ui/event_handle.h"
#include "framework/ui/message_box.h"
#include "framework/uti.h"
#include "game/hub/api.h"
#include "game/hub/counters/counter_view.h"
#include "game/hub/home/home.h"
#include "game/hub/hub_tools.h"
#include "services/ads/ads_manager.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr const char* kStartText = "10111";
constexpr const char* kNextText = "10112";
constexpr float kDeliveryDelay = 0.4f;

// Only a gold-only piece can be out of reach, since the other types can still be had for a video.
bool IsOutOfReach(const FurnitureTemplate& row) {
  return row.type == FurnitureTemplate::kGoldOnly && UserData::Single().gold() < row.price;
}

}  // namespace

NAYVO_COMPONENT(FurnitureView);

void FurnitureView::OnCreated() {
  BindClick(*this, "Begin", [this] { OnBegin(); });
  BindClick(*this, "BackBtn", [this] { OnBack(); });
  Object& room = GetObject().Child("Click");
  EventHandle::Add<EventHandle::Down>(room, [this] { OnDown(); });
  EventHandle::Add<EventHandle::Drag>(room, [this](Object&, const PointerData& pointer) { OnDrog(pointer); });
  EventHandle::Add<EventHandle::Up>(room, [this] { OnUp(); });
  llg_ = FindShopGrid(*this);
  llg_->onCreateCellCall = [this](int, Object& cell, int) { OnCreateCell(cell); };
  llg_->onRefreshCellCall = [this](int index, Object& cell, int) { OnRefresh(index, cell); };
}

void FurnitureView::Init(const WindowArgs& args) {
  Persistence::viewType = Persistence::kFurnitureView;
  // The mere presence of an argument marks the way in from a level; its text matters only for the
  // delivery below.
  isResultJump_ = !args.empty();
  CounterView::OpenBoth(*this);
  GetObject().Require<Text>("Begin/Day").text = DayLabel();
  Home::Ins->ResetToPull();
  RefreshView();
  if (isResultJump_) {
    CameraController::Instanse()->mycamera().orthographic = true;
    // Looked up with Tem and not FurnitureRow, so a text that is no key places nothing instead of
    // throwing.
    if (FurnitureTemplate::Tem(args[0].Text())) PlaceDelivered(args[0].Text());
  }
  GetObject().Require<Text>("Begin/Text").text = Common::GetString(isResultJump_ ? kNextText : kStartText);
  API::CrossPause(*this);
}

void FurnitureView::PlaceDelivered(const std::string& furnitureId) {
  // Saved at once, while the list and the room follow 0.4 seconds later, so the player sees the
  // piece arrive.
  UserData::Single().furniture().Use(furnitureId);
  delivery_ = After(kDeliveryDelay, [this, furnitureId] {
    RefreshView();
    Home::Ins->ChangeFurniture(furnitureId);
  });
}

void FurnitureView::Close() {
  BaseView::Close();
  isClick_ = false;
  CounterView::CloseBoth();
  API::CrossPlay(*this);
}

void FurnitureView::OnDown() { Home::Ins->OnDown(); }
void FurnitureView::OnDrog(const PointerData& pointer) { Home::Ins->OnDrag(pointer); }
void FurnitureView::OnUp() { Home::Ins->OnUp(); }

void FurnitureView::RefreshView() {
  // The copy must be renewed before the grid is reset, because OnRefresh looks up its rows in it
  // by index.
  getData_ = UserData::Single().furniture().getData;
  llg_->totalCount = static_cast<unsigned>(getData_.size());
  llg_->Reset();
}

void FurnitureView::OnCreateCell(Object& cell) {
  // The handler reads the piece from the cell's name when it is tapped. OnRefresh rewrites that
  // name, so a cell that now shows another piece sells the right one.
  EventHandle::Add<EventHandle::Click>(cell, [this](Object& clicked) { OnClick(clicked.name); });
}

void FurnitureView::OnRefresh(int index, Object& cell) {
  const FurnitureTemplate& row = FurnitureRow(getData_.at(index));
  cell.name = row.key;
  cell.Require<Text>("Price").text = std::to_string(row.price);
  cell.Require<Image>("Icon").sprite = Uti::GetSprite("furniture/" + row.icon);
  // The two marks exclude each other. With 300 gold, a gold-only piece at 500 shows "not"; a piece
  // of another type shows "vedio" when CanAfford refuses it.
  cell.Child("not").SetActive(IsOutOfReach(row));
  cell.Child("vedio").SetActive(!UserData::Single().CanAfford(row.price, row.limit) &&
                                row.type != FurnitureTemplate::kGoldOnly);
}

void FurnitureView::OnClick(const std::string& furnitureId) {
  if (isClick_ || delivery_.IsRunning()) return;
  const FurnitureTemplate& row = FurnitureRow(furnitureId);
  if (IsOutOfReach(row)) return MessageBox::Create(Common::GetString(kNotEnoughGoldText));
  if (UserData::Single().CanAfford(row.price, row.limit)) {
    // Charged before Equip, which redraws the list: with 500 gold and a price of 300, the marks
    // are judged against the 200 that remain.
    AddGold(-row.price);
    Dq::SendUseGoldDq(row.price, Dq::UseCoinFrom::BUY_FURNITURE, row.key);
    Equip(row.key);
    return Dq::SendGetItem(Dq::ItemType::Furnitu, row.key, Dq::ItemFrom::Furnitu_money);
  }
  // The key is copied because the video's answer can come after this call has returned. isClick_
  // is cleared before the reward is tested, so a declined video frees the list too.
  const auto onClose = [this, key = row.key](bool rewarded) {
    isClick_ = false;
    if (!rewarded) return;
    Equip(key);
    Dq::SendGetItem(Dq::ItemType::Furnitu, key, Dq::ItemFrom::Furnitu_rv);
  };
  AdsManager::ShowRewardedVideo(
      AdsManager::ERewardVideoType::Furniture_Vedio_Equip, [this] { isClick_ = true; }, onClose, this);
}

// The common end of both purchases, called once the piece is paid for.
void FurnitureView::Equip(const std::string& furnitureId) {
  FurnitureData& room = UserData::Single().furniture();
  room.Use(furnitureId);
  AddFavor(kFurnitureFavor);
  Home::Ins->ChangeFurniture(furnitureId);
  // An empty id means that there is no new piece to offer. RefreshView comes last so that the list
  // shows the save after both Use and Get.
  if (const std::string next = room.RandomFurnitureId(false, false); !next.empty()) room.Get(next);
  RefreshView();
}

void FurnitureView::OnBegin() {
  Close();
  Dq::SendClickButton(Dq::ButtonID::Furnitu_Start);
  Dq::ins().currType = Dq::GameStartType::FURNITURE;
  // After a level the next one loads directly. From the hub, Home is reset first and then
  // BeginGame(0) starts the walk for the saved level.
  if (isResultJump_) return API::LoadNextLevel();
  Home::Ins->Reset([] { Home::Ins->BeginGame(0); }, true, Home::kWithCameraMove);
}

void FurnitureView::OnBack() {
  // Leaving now would close the view before the delivered piece has been put in the room.
  if (delivery_.IsRunning()) return;
  Close();
  Dq::SendClickButton(Dq::ButtonID::Furnitu_Back);
  Home::Ins->Reset(API::LoadHomeUi, true, Home::kWithCameraMove);
}

}  // namespace nayvo
