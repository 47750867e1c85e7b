#pragma once

#include "engine/ui/text.h"
#include "game/hub/counters/counter_view.h"

namespace nayvo {

/// The gold counter. When the gold changes, the number spins past the new amount and snaps back onto it.
class GoldView : public CounterView {
 public:
  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  Routine CountUp();
  void ShowExactly();

  Handle<Text> goldTex_;
};

}  // namespace nayvo
