#include "game/hub/counters/counter_view.h"

#include "framework/ui/ui_handle.h"
#include "game/hub/counters/favor_view.h"
#include "game/hub/counters/gold_view.h"

namespace nayvo {

void CounterView::OpenBoth(const BaseView& host) {
  UiHandle::OpenWindow<GoldView>().host_ = host;
  UiHandle::OpenWindow<FavorView>().host_ = host;
}

void CounterView::CloseBoth() {
  UiHandle::CloseWindow<GoldView>();
  UiHandle::CloseWindow<FavorView>();
}

void CounterView::OnLateFrame() {
  const BaseView* host = std::exchange(host_, nullptr);
  if (!host) return;
  // Going last first keeps the host's index from shifting under the move.
  GetObject().SetSiblingIndex(-1);
  GetObject().SetSiblingIndex(host->GetObject().SiblingIndex() + 1);
}

}  // namespace nayvo
