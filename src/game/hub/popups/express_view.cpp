/*
 * Offers a piece of furniture and gives it for nothing or for a video. Init stores the key in
 * key_, from which the grant and the item reports are made. Both accepting buttons end in Grant,
 * which opens FurnitureNulockView to announce the piece.
 */
#include "game/hub/popups/express_view.h"

#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_handle.h"
#include "framework/uti.h"
#include "game/hub/hub_tools.h"
#include "game/hub/popups/furniture_nulock_view.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

void Report(Dq::PopupAction action) { Dq::SendPopup(Dq::Popup::Expro, action); }

}  // namespace

NAYVO_COMPONENT(ExpressView);

void ExpressView::OnCreated() {
  BindChoice("Sure", [this] { OnSure(); });
  BindChoice("FreeGet", [this] { OnFreeGet(); });
  // No piece goes along, so the decorate screen has nothing to place. The report needs nothing of
  // this popup, which the change of scene has closed by then.
  BindChoice("noThanks", [this] { GoDecorate("", [] { Report(Dq::PopupAction::Close); }); });
}

void ExpressView::Init(const WindowArgs& args) {
  RewardPopup::Init(args);
  key_ = args.at(0).Text();
  const FurnitureTemplate& piece = FurnitureRow(key_);
  ShowOffer(piece.type);
  GetObject().Require<Image>("che_new/Furniture/Furniture/icon").sprite = Uti::GetSprite("furniture/" + piece.icon);
  Report(Dq::PopupAction::Open);
}

void ExpressView::OnSure() {
  Report(Dq::PopupAction::Vedio);
  PlayVideo(AdsManager::ERewardVideoType::Express_Get, [this] {
    Grant();
    Report(Dq::PopupAction::Vedio_award);
    Dq::SendGetItem(Dq::ItemType::Furnitu, key_, Dq::ItemFrom::Express_rv);
  });
}

void ExpressView::OnFreeGet() {
  // No video runs here to set the lock, so it is set by hand, and further taps are dropped in
  // BindChoice.
  isClick = true;
  Grant();
  Report(Dq::PopupAction::Free);
  Dq::SendGetItem(Dq::ItemType::Furnitu, key_, Dq::ItemFrom::Furnitu_free);
}

void ExpressView::Grant() {
  UserData::Single().furniture().Get(key_);
  AddFavor(kFurnitureFavor);
  UiHandle::OpenWindow<FurnitureNulockView>(-1, {key_});
  Report(Dq::PopupAction::Close);
  Close();
}

}  // namespace nayvo
