#pragma once

#include "engine/time/tween.h"
#include "framework/ui/base_view.h"

namespace nayvo {

/// The window that ends a lost level. It retries by itself after a countdown, or at once by its button, and offers to
/// skip the level for a video. Its arguments are up to two labels for the level's report.
class GameoverView : public BaseView {
 public:
  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  /// A closed window must not go on to restart the level from wherever the player is by then.
  void OnDisabled() override { tween_.Kill(); }
  void ShowTimeLeft(float seconds);
  void OnRetry();
  void OnSure();
  void OnVideoClosed(bool rewarded);
  void Reload();

  Handle<Object> retry_;
  Tween tween_;
  bool isClick_ = false;
};

}  // namespace nayvo
