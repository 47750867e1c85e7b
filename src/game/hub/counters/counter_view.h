#pragma once

#include "framework/ui/base_view.h"

namespace nayvo {

/// The base of the gold and the favour counter, which are opened and closed as a pair.
class CounterView : public BaseView {
 public:
  /// Call it from the Init of the window that they are to lie on.
  static void OpenBoth(const BaseView& host);
  static void CloseBoth();

 private:
  void OnLateFrame() override;

  /// A reused window comes to the front only after its Init, and would hide the counters: they follow it later.
  Handle<const BaseView> host_;
};

}  // namespace nayvo
