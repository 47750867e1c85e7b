/*
 * Counts the pages from the content's width on the first frame, then keeps a current page that the
 * drag events choose and each late frame eases towards. While a drag lasts, the nearest page is
 * selected and the easing waits; the end of the drag may turn a page and lets the easing resume.
 * Select is the one place that changes the page, its toggle and the listener.
 */
#include "framework/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"

namespace nayvo {
namespace {

/// A drag longer than this, in canvas units, turns the page.
constexpr float kSwipe = 150;

}  // namespace

NAYVO_COMPONENT(PageView);

void PageView::Load(const Fields& fields) {
  fields.Read("toggleTemplete", toggleTemplete);
  fields.Read("cacheTransform", cacheTransform);
  fields.Read("smooting", smooting);
}

void PageView::OnFirstFrame() {
  scroll_ = GetObject().Require<ScrollView>();
  // A content of 2500 in a view of 1000 gives 3 pages. The count is taken once, so the content
  // must have its width by now.
  maxPageNum_ = static_cast<int>(std::ceil(cacheTransform->Size().x / RectTransform::AreaOf(GetObject()).Size().x));
  if (maxPageNum_ < 2) scroll_->horizontal = scroll_->vertical = false;
  for (int page = 0; maxPageNum_ >= 2 && toggleTemplete && page < maxPageNum_; ++page) {
    Object& copy = Template::Copy(*toggleTemplete, toggleTemplete->Parent());
    toggleList_.emplace_back(copy.Require<Toggle>())->grouped = true;
    copy.SetActive(true);
  }
  // The index starts at -1, so this first selection counts as a change and is reported. With no
  // pages, Select would clamp to an upper bound below the lower one.
  if (maxPageNum_ > 0) Select(0);
}

void PageView::Select(int page) {
  page = std::clamp(page, 0, maxPageNum_ - 1);
  if (std::exchange(currentPageIndex_, page) == page) return;
  if (!toggleList_.empty()) toggleList_[page]->SetIsOn(true);
  if (OnPageChanged) OnPageChanged(page);
}

void PageView::OnPointer(PointerEvent event, const PointerData& pointer) {
  if (maxPageNum_ < 2) return;
  dragging_ = event != PointerEvent::EndDrag;
  // Rounds to the nearest page: with 3 pages the step is 0.5, so a position of 0.3 gives 0.6 +
  // 0.5, which cuts to page 1.
  if (dragging_) return Select(static_cast<int>(scroll_->NormalizedPosition().x / PerValue() + 0.5f));
  const float travel = (pointer.position.x - pointer.pressPosition.x) / Canvas::ScaleFactor();
  // Dragging to the right pulls the previous page in, so positive travel lowers the index; Select
  // keeps it in range at both ends.
  if (std::abs(travel) > kSwipe) Select(currentPageIndex_ + (travel > 0 ? -1 : 1));
}

void PageView::OnLateFrame() {
  if (dragging_ || maxPageNum_ < 1) return;
  Vec2 position = scroll_->NormalizedPosition();
  // Covers a share of the remaining way each frame, about 0.07 at 60 frames a second with the
  // default of 4. The clamp keeps a long frame from overshooting the page.
  position.x = Lerp(position.x, static_cast<float>(currentPageIndex_) * PerValue(), Clamp01(Clock::Delta() * smooting));
  scroll_->SetNormalizedPosition(position);
}

}  // namespace nayvo
