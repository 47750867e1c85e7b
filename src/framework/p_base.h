#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Carried by a scene: hands the back key to the shell, keeps the banner up, and silences the effects as the scene
/// ends.
class PBase : public Component {
 public:
  static inline bool IsShowBanner = true;

  /// Asks for the banner when none is visible.
  void OnBannerShow();

 protected:
  virtual void SuperAwake();
  virtual void SuperStart() {}
  virtual void SuperDestroy();

 private:
  void OnCreated() final { SuperAwake(); }
  void OnFirstFrame() final { SuperStart(); }
  void OnRemoved() final { SuperDestroy(); }
  void OnLateFrame() override;
};

}  // namespace nayvo
