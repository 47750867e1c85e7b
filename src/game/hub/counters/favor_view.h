#pragma once

#include "game/hub/counters/counter_view.h"

namespace nayvo {

/// The favour counter: her level, and a bar of the way to the next.
class FavorView : public CounterView {
 public:
  void Init(const WindowArgs&) override { Refresh(); }

 private:
  void OnCreated() override;
  void Refresh();
};

}  // namespace nayvo
