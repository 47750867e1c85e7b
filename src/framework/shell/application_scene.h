#pragma once

#include "host/vk_application.h"

namespace nayvo {

/// The app object of the start scene. It starts every service, in order, and opens the loading view, whose end
/// leads to the consent probe and so to the game.
class ApplicationScene : public VkApplication {
 private:
  void SuperOnAwake() override;
  void OnFirstFrame() override;
  void OnFocus(bool focused) override { OnFocusChanged(focused); }

  static void Initialize();
  /// Reminders to come back are scheduled only while the player is away.
  static void OnFocusChanged(bool isFocus);
};

}  // namespace nayvo
