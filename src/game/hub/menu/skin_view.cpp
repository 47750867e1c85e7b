/*
 * Runs the wardrobe: it lists the outfits of the skin table beside a preview and lets the player
 * wear one, buy it or watch a video for it. OfferOf reduces a row and the save to one Offer, which
 * OnRefresh uses for the marks and OnClick for the action, so a cell and its tap follow the same
 * rule. Wearing, buying and a rewarded video all end in Wear. Init hides the character in the room
 * while the preview shows, and OnBack brings her back.
 */
#include "game/hub/menu/skin_view.h"

#include "data/save/user_data.h"
#include "data/tables/skin_template.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/common.h"
#include "framework/persistence.h"
#include "framework/ui/event_handle.h"
#include "framework/ui/message_box.h"
#include "framework/uti.h"
#include "game/hub/api.h"
#include "game/hub/counters/counter_view.h"
#include "game/hub/home/home.h"
#include "game/hub/hub_tools.h"
#include "game/hub/skin_rtt.h"
#include "services/ads/ads_manager.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr const char* kLockedText = "1013";
constexpr float kTapCooldown = 0.2f;

/// What a tap on an outfit would do.
enum class Offer { Wear, Locked, TooDear, Gold, Video };

// The order of the tests matters. Ownership comes first, so an owned outfit of a locked type can
// still be worn, and the lock comes before the price, so gold never opens one.
Offer OfferOf(const SkinTemplate& row) {
  const UserData& user = UserData::Single();
  if (user.CheckSkin(row.key)) return Offer::Wear;
  if (row.type == SkinTemplate::kLocked || row.type == SkinTemplate::kLockedToo) return Offer::Locked;
  // Only this type is refused for want of gold; the types that get past here can fall back on a
  // video.
  if (row.type == SkinTemplate::kForSale && user.gold() < row.price) return Offer::TooDear;
  // An earned outfit is offered for a video however much gold there is. Other types cost gold when
  // CanAfford agrees.
  return row.type != SkinTemplate::kEarned && user.CanAfford(row.price, row.limit) ? Offer::Gold : Offer::Video;
}

}  // namespace

NAYVO_COMPONENT(SkinView);

void SkinView::OnCreated() {
  BindClick(*this, "Back", [this] { OnBack(); });
  llg_ = FindShopGrid(*this);
  llg_->onCreateCellCall = [this](int, Object& cell, int) { OnCreateCell(cell); };
  llg_->onRefreshCellCall = [this](int index, Object& cell, int) { OnRefresh(index, cell); };
}

void SkinView::Init(const WindowArgs&) {
  // Clears a cooldown that an earlier opening may have left set.
  isCd_ = false;
  Persistence::viewType = Persistence::kSkinView;
  CounterView::OpenBoth(*this);
  Home::Ins->ResetToPull();
  Refresh();
  Home::Ins->SetRoleActive(false);
  // The preview may still wear an outfit that a popup offered and the player declined.
  SkinRTT::Create(GetObject().Require<RawImage>("RawImage"), UserData::Single().usedSkin());
  API::CrossPause(*this);
}

void SkinView::Close() {
  BaseView::Close();
  CounterView::CloseBoth();
  SkinRTT::ShowOrHide(false);
  API::CrossPlay(*this);
}

void SkinView::OnBack() {
  Close();
  // Close does not show her again, so another way out of this window would have to do it too.
  Home::Ins->SetRoleActive(true);
  Home::Ins->Reset(API::LoadHomeUi, false, Home::kWithCameraMove);
}

void SkinView::Refresh() {
  llg_->totalCount = static_cast<unsigned>(SkinTemplate::Lis().size());
  llg_->Reset();
}

void SkinView::OnCreateCell(Object& cell) {
  // The name must be the outfit's number, as OnRefresh writes it, or stoi throws.
  EventHandle::Add<EventHandle::Click>(cell, [this](Object& clicked) { OnClick(std::stoi(clicked.name)); });
}

void SkinView::OnRefresh(int index, Object& cell) {
  const SkinTemplate& row = *SkinTemplate::Lis().at(index);
  const Offer offer = OfferOf(row);
  cell.name = std::to_string(row.key);
  cell.Require<Image>("Icon").sprite = Uti::GetSprite("Skin/" + row.icon);
  cell.Child("Select").SetActive(UserData::Single().usedSkin() == row.key);
  cell.Child("lock").SetActive(offer == Offer::Locked);
  // An unowned, earned outfit shows the video mark and no price. One for sale that is too dear
  // shows its price with "not" and no video mark.
  cell.Child("vedio").SetActive(offer == Offer::Video && row.type != SkinTemplate::kForSale);
  cell.Child("money").SetActive(offer != Offer::Wear && offer != Offer::Locked && row.type != SkinTemplate::kEarned);
  cell.Child("money/not").SetActive(offer == Offer::TooDear);
  cell.Require<Text>("money/Text").text = std::to_string(row.price);
}

void SkinView::OnClick(int skinId) {
  // isClick_ lasts as long as a video, while isCd_ swallows further taps for 0.2 seconds whatever
  // the tap led to.
  if (isClick_ || isCd_) return;
  isCd_ = true;
  After(kTapCooldown, [this] { isCd_ = false; });
  const SkinTemplate& row = OutfitRow(skinId);
  // Worked out afresh at the tap, so gold or outfits gained since the cell was drawn count.
  switch (OfferOf(row)) {
    case Offer::Wear: return Wear(skinId);
    case Offer::Locked: return MessageBox::Create(Common::GetString(kLockedText));
    case Offer::TooDear: return MessageBox::Create(Common::GetString(kNotEnoughGoldText));
    case Offer::Gold: return Buy(row);
    case Offer::Video: return WatchFor(skinId);
  }
}

void SkinView::Buy(const SkinTemplate& row) {
  // Paid before Wear redraws the list: with 800 gold and a price of 500, the other outfits are
  // marked against the 300 left.
  AddGold(-row.price);
  Dq::SendUseGoldDq(row.price, Dq::UseCoinFrom::BUY_SKIN, std::to_string(row.key));
  AddFavor(kOutfitFavor);
  Wear(row.key);
  Dq::SendGetItem(Dq::ItemType::Skin, std::to_string(row.key), Dq::ItemFrom::Skin_money);
}

void SkinView::WatchFor(int skinId) {
  const auto onClose = [this, skinId](bool rewarded) {
    // Cleared before the reward is tested, so the list takes taps again after a declined video
    // too. Outfit and favour are given only for a rewarded one.
    isClick_ = false;
    if (!rewarded) return;
    Wear(skinId);
    AddFavor(kOutfitFavor);
    Dq::SendGetItem(Dq::ItemType::Skin, std::to_string(skinId), Dq::ItemFrom::Skin_rv);
  };
  AdsManager::ShowRewardedVideo(
      AdsManager::ERewardVideoType::Skin_Vedio_Equip, [this] { isClick_ = true; }, onClose, this);
}

// Equips before the list is redrawn, because OnRefresh reads the worn outfit and the owned ones
// from the save.
void SkinView::Wear(int skinId) {
  SkinRTT::Equip(skinId);
  Refresh();
  for (ParticleSystem* stars : GetObject().Child("skin_xingxing").GetAllInChildren<ParticleSystem>()) stars->Play();
}

}  // namespace nayvo
