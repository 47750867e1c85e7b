/*
 * Shows, hides and restores the shared slot. Showing remembers the place and the rectangle in
 * crossData, and hiding keeps or clears them as asked. CrossPause lists the windows that hold the
 * slot back, and the CrossPlay that empties the list shows it again from crossData.
 */
#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/common.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "services/ads/cross_promo_view.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr float kDesignWidth = 1080;
constexpr const char* kTypeNames[] = {"Cross", "FeedList", "Mrec", "Vivo"};

}  // namespace

std::optional<API::CrossData> API::crossData;
std::vector<Handle<const Component>> API::pauseCrossArr;

void API::ShowNewCrossForCenterBottomHop(int pos, Object& tran, InfoType type) {
  if (Common::IsAdsRemoved()) return;
  const Vec3 place = UiHandle::UiCamera().WorldToViewport(tran.Position());
  // Screens narrower than 1080 shrink the size: at 720 it is two thirds. Wider ones leave it as it
  // is.
  const Vec2 size = RectTransform::AreaOf(tran).Size() * std::min(Screen::width / kDesignWidth, 1.f);
  Log::Info("cross slot {} at ({}, {}), {} by {}", pos, place.x, place.y, size.x, size.y);
  if (type != InfoType::Cross || !CrossPromoView::Instance) return;
  const bool ready = CrossPromoView::Instance->IsReady();
  Dq::SendCrossAdsDQ(pos, ready ? 0 : 1);
  if (ready) CrossPromoView::Instance->Show(place.x, place.y, size.x, size.y, -tran.Euler().z);
  // Remembered even when the promo is not ready, so that a later CrossPlay can try the same place
  // again.
  crossData = CrossData{pos, tran, type};
}

void API::HideNewCrossHop(InfoType type, bool isClearCrossData) {
  if (Common::IsAdsRemoved()) return;
  Log::Info("=========HideNewCrossHop============{}", kTypeNames[static_cast<int>(type)]);
  if (type != InfoType::Cross) return;
  if (CrossPromoView::Instance) CrossPromoView::Instance->Hide();
  if (isClearCrossData) crossData.reset();
}

void API::CrossPause(const Component& view) {
  // A window that pauses twice is listed once, so one CrossPlay from it is enough.
  std::erase(pauseCrossArr, &view);
  pauseCrossArr.emplace_back(view);
  if (crossData) HideNewCrossHop(crossData->type, false);
}

void API::CrossPlay(const Component& view) {
  // A window that was destroyed while it held the slot no longer holds it.
  std::erase_if(pauseCrossArr, [&](const Component* holder) { return !holder || holder == &view; });
  // The rectangle may have been destroyed during the pause; then there is no place left to show
  // the slot.
  if (pauseCrossArr.empty() && crossData && crossData->rect) {
    ShowNewCrossForCenterBottomHop(crossData->pos, *crossData->rect, crossData->type);
  }
}

}  // namespace nayvo
