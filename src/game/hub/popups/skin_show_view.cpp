/*
 * Offers an outfit, free or for a video, with the preview model dressed in it. Both ways of
 * accepting end in Grant, which puts the outfit on and opens SkinNulockView. The three popup
 * buttons share the base class's lock, and Close switches the preview's camera off.
 */
#include "game/hub/popups/skin_show_view.h"

#include "data/save/user_data.h"
#include "data/tables/skin_template.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/hub_tools.h"
#include "game/hub/popups/skin_nulock_view.h"
#include "game/hub/skin_rtt.h"
#include "services/tracking/dq.h"

namespace nayvo {

NAYVO_COMPONENT(SkinShowView);

void SkinShowView::OnCreated() {
  BindChoice("Sure", [this] { OnSure(); });
  BindChoice("FreeGet", [this] { OnFreeGet(); });
  BindChoice("noThanks", [this] { OnNoThanks(); });
}

void SkinShowView::Init(const WindowArgs& args) {
  RewardPopup::Init(args);
  skinId_ = args.at(0).Int();
  ShowOffer(OutfitRow(skinId_).type);
  // Dresses the preview alone. The outfit is not unlocked or worn until Grant calls
  // SkinRTT::Equip.
  SkinRTT::Create(GetObject().Require<RawImage>("RawImage"), skinId_);
  Dq::SendPopup(Dq::Popup::Skin, Dq::PopupAction::Open, skinId_);
}

void SkinShowView::Close() {
  RewardPopup::Close();
  SkinRTT::ShowOrHide(false);
}

void SkinShowView::OnSure() {
  Dq::SendPopup(Dq::Popup::Skin, Dq::PopupAction::Vedio, skinId_);
  PlayVideo(AdsManager::ERewardVideoType::SkinShowView_Vedio, [this] {
    Dq::SendPopup(Dq::Popup::Skin, Dq::PopupAction::Vedio_award, skinId_);
    Dq::SendGetItem(Dq::ItemType::Skin, std::to_string(skinId_), Dq::ItemFrom::END_RV);
    Grant();
  });
}

void SkinShowView::OnFreeGet() {
  Grant();
  Dq::SendPopup(Dq::Popup::Skin, Dq::PopupAction::Free, skinId_);
  Dq::SendGetItem(Dq::ItemType::Skin, std::to_string(skinId_), Dq::ItemFrom::Skin_free);
}

void SkinShowView::OnNoThanks() {
  ReportAndClose();
  UserData::Single().ResetSkinId();
}

void SkinShowView::ReportAndClose() {
  Dq::SendPopup(Dq::Popup::Skin, Dq::PopupAction::Close, skinId_);
  Close();
}

void SkinShowView::Grant() {
  // Closing comes first because it switches off the preview's camera, which SkinNulockView
  // switches on again as it opens. In the other order the new popup would be left with the camera
  // off.
  ReportAndClose();
  SkinRTT::Equip(skinId_);
  UiHandle::OpenWindow<SkinNulockView>(-1, {skinId_});
  AddFavor(kOutfitFavor);
}

}  // namespace nayvo
