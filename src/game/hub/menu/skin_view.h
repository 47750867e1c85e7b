#pragma once

#include "framework/ui/base_view.h"
#include "framework/widgets/loop_layout_grid.h"

namespace nayvo {

struct SkinTemplate;

/// The wardrobe: every outfit, below a live picture of her in the one that she wears.
class SkinView : public BaseView {
 public:
  void Init(const WindowArgs& args) override;
  void Close() override;

  /// Puts an owned outfit on. Another is first bought with gold where it can be, and else for a video.
  void OnClick(int skinId);
  void OnBack();

 private:
  void OnCreated() override;
  void OnCreateCell(Object& cell);
  void OnRefresh(int index, Object& cell);
  void Refresh();
  void Buy(const SkinTemplate& row);
  void WatchFor(int skinId);
  void Wear(int skinId);

  Handle<LoopLayoutGrid> llg_;
  /// A video is running.
  bool isClick_ = false;
  /// A tap was handled a moment ago.
  bool isCd_ = false;
};

}  // namespace nayvo
