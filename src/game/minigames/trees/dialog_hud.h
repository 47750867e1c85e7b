#pragma once

#include "engine/ui/text.h"
#include "framework/ui/base_view.h"

namespace nayvo {

/// The HUD of a game that a dialogue tree plays: her bubble at the top and his at the bottom. It is made anew for
/// every level, since its first frame is what starts the tree.
class DialogHud : public BaseView {
 public:
  /// Shows a line for `hideDelay` seconds. A later line on the same label does not stop the earlier one's timer.
  void ShowDialog(const std::string& key, bool isTop, float hideDelay, Action onShowOver);

 protected:
  /// An override calls this first.
  void Load(const Fields& fields) override;
  /// An override calls this first.
  void OnCreated() override { closeIsDestroy = true; }

 private:
  /// The parent of each is the bubble.
  Handle<Text> Label_DialogTop;
  Handle<Text> Label_DialogBottom;
};

}  // namespace nayvo
