#include <algorithm>

#include "engine/app/input.h"
#include "engine/ui/canvas.h"
#include "framework/common.h"
#include "game/hub/api.h"
#include "services/ads/cross_promo_view.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

/// On a narrower screen the slot shrinks in proportion.
constexpr float kFullWidth = 1080;
constexpr int kSlotShown = 0;
constexpr int kSlotNotReady = 1;

}  // namespace

void API::ShowNewCrossForCenterBottomHop(int pos, RectTransform& tran, InfoType type) {
  CrossPromoView* holder = CrossPromoView::Instance;
  if (Common::IsAdsRemoved() || type != InfoType::Cross || !holder) return;
  crossData = CrossData{pos, tran, type};
  const bool ready = holder->IsReady();
  Dq::SendCrossAdsDQ(pos, ready ? kSlotShown : kSlotNotReady);
  if (!ready) return;
  const Vec2 place = Canvas::ToScreen(tran.GetObject(), Vec2(0)) / Screen::Size();
  const Vec2 size = tran.Size() * std::min(1.f, Screen::width / kFullWidth);
  holder->Show(place.x, place.y, size.x, size.y, -tran.GetObject().Euler().z);
}

void API::HideNewCrossHop(InfoType type, bool isClearCrossData) {
  if (Common::IsAdsRemoved() || type != InfoType::Cross) return;
  if (CrossPromoView::Instance) CrossPromoView::Instance->Hide();
  if (isClearCrossData) crossData.reset();
}

void API::CrossPause(const Component& view) {
  if (std::count(pauseCrossArr.begin(), pauseCrossArr.end(), &view) == 0) pauseCrossArr.emplace_back(view);
  if (crossData) HideNewCrossHop(crossData->type, false);
}

void API::CrossPlay(const Component& view) {
  std::erase_if(pauseCrossArr, [&view](const Component* pausing) { return !pausing || pausing == &view; });
  if (!pauseCrossArr.empty() || !crossData || !crossData->rect) return;
  ShowNewCrossForCenterBottomHop(crossData->pos, *crossData->rect, crossData->type);
}

}  // namespace nayvo
