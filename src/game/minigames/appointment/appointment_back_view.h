#pragma once

#include "framework/ui/base_view.h"

namespace nayvo {

/// A popup for the end of a plot in the home room: back to the menu, or on to the next level.
class AppointmentBackView : public BaseView {
 public:
  void Init(const WindowArgs&) override { isClick = false; }

 private:
  void OnCreated() override;
  void OnBack();
  void OnNext();

  bool isClick = false;
};

}  // namespace nayvo
