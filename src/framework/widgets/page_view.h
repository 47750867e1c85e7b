#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"

namespace nayvo {

/// Makes the sideways ScrollView on its object settle on whole pages, each with a toggle that shows where it is.
class PageView : public Component, public PointerHandler {
 public:
  PageView() : PointerHandler({PointerEvent::BeginDrag, PointerEvent::Drag, PointerEvent::EndDrag}) {}

  /// Copied for each page, when there are several. It may be missing.
  Handle<Object> toggleTemplete;
  /// The scroll view's content.
  Handle<RectTransform> cacheTransform;
  std::function<void(int)> OnPageChanged;
  float smooting = 4;

  int currentPageIndex() const { return currentPageIndex_; }
  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void Select(int page);
  /// The scroll position from one page to the next.
  float PerValue() const { return 1.f / static_cast<float>(std::max(1, maxPageNum_ - 1)); }

  Handle<ScrollView> scroll_;
  std::vector<Handle<Toggle>> toggleList_;
  int maxPageNum_ = 0;
  int currentPageIndex_ = -1;
  bool dragging_ = false;
};

}  // namespace nayvo
