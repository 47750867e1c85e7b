#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace nayvo {

/// A window's small reminder of limited consent. It shows when `TopGdprTips` says so, and opens the refusal page.
class GDPRButton : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnEnabled() override { tapped_ = false; }

  Handle<Image> img;
  Handle<Button> button_;
  bool tapped_ = false;
};

}  // namespace nayvo
