#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// The banner that reminds a player who refused a consent choice, and leads back to the switches.
class TopGdprTips : public Component {
 public:
  static inline Handle<TopGdprTips> Inst;
  /// A banner was made and has not been closed since.
  static inline bool isshow = false;
  /// Whether `GDPRButton`s show.
  static inline bool ButtonShow = false;

  /// Called at every level start and home menu. With limited consent the first call shows the banner and later ones
  /// the button; with full consent it removes both.
  static void Create();
  /// Also clears the hook.
  static void Close();

  /// The hook that ends a running level when the banner is tapped.
  static void SetOutGameLevelEnd(Action hook) { OutGameLevelEnd = std::move(hook); }
  static void RemoveOutGameLevelEnd() { OutGameLevelEnd = nullptr; }

 private:
  void OnFirstFrame() override;
  static void OnTap();

  static inline Action OutGameLevelEnd;
};

}  // namespace nayvo
