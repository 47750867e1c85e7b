/*
 * Places the cross-promotion over a slot of the game's UI. ShowCross checks that ads are wanted,
 * the device is online and the view is ready, then turns the slot's corners and rotation into a
 * place, a size and an angle for the view. HideCross takes it away again.
 */
#include "engine/app/input.h"
#include "engine/io/device.h"
#include "engine/ui/canvas.h"
#include "framework/common.h"
#include "services/ads/ad_report.h"
#include "services/ads/cross_promo_view.h"

namespace nayvo {
namespace {

using Reason = QuillmoorHelper::AdsFailReason;

/// The size in pixels of a rectangle that is turned by `degrees`, from three of its corners.
Vec2 SizeOnScreen(const Object& a, const Object& b, const Object& c, float degrees) {
  const Vec2 corner = Canvas::ToScreen(a, Vec2(0));
  const Vec2 along = Canvas::ToScreen(b, Vec2(0)) - corner;
  const Vec2 across = Canvas::ToScreen(c, Vec2(0)) - corner;
  // Unturned, the sides lie along the axes. The height needs its sign removed because c may be
  // above or below a, while b is to the right.
  if (degrees == 0) return {along.x, std::abs(across.y)};
  const float radians = glm::radians(degrees);
  // Each side is found from its vertical part. At 30 degrees a side of 200 rises by 100, and 100 /
  // sin 30 is 200; a height of 50 rises by 43.3, and 43.3 / cos 30 is 50.
  return glm::abs(Vec2(along.y / std::sin(radians), across.y / std::cos(radians)));
}

}  // namespace

void AdsManager::ShowCross(ECrossType type, const RectTransform& slot, const Object& a, const Object& b,
                           const Object& c) {
  if (Common::IsAdsRemoved()) return;
  if (!Device::IsOnline()) return ReportAd(EAdsType::showCross, EActionType::Fail, type, Reason::NetworkNotReachable);
  CrossPromoView* holder = CrossPromoView::Instance;
  if (!holder) return;
  if (!holder->IsReady()) {
    ReportAd(EAdsType::showCross, EActionType::Fail, type, Reason::NotReady);
    return LogAd("交叉推广未缓存成功");
  }
  LogAd("显示交叉推广");

  // The slot is anchored at the middle of the canvas's bottom edge.
  const Vec2 place = Vec2(0.5f, 0) + slot.AnchoredPosition() / (Screen::Size() / Canvas::ScaleFactor());
  const float degrees = slot.GetObject().LocalEuler().z;
  const Vec2 size = SizeOnScreen(a, b, c, degrees);
  // Kept for click events, which arrive without the type.
  CrossType = type;
  ReportAd(EAdsType::showCross, EActionType::Play, type);
  holder->Show(place.x, place.y, size.x, size.y, -degrees);
  CrossVisible = true;
}

void AdsManager::HideCross() {
  if (!CrossPromoView::Instance) return;
  LogAd("隐藏交叉推广");
  CrossVisible = false;
  CrossPromoView::Instance->Hide();
}

}  // namespace nayvo
