#pragma once

namespace nayvo {

/// What a long task asks of the app, and then keeps for the rest of the run: the screen kept from dimming and
/// sleeping, and the frames kept going while the app is in the background (on the desktop, a minimised or hidden
/// window; losing the focus never stops them). It can be asked on any thread. The window applies it on the main thread
/// at its next turn, and a window asleep in the background is woken for that turn.
class StayAwake {
 public:
  /// Keeps both from now on. Asking again changes nothing.
  static void Keep();

  static bool KeepsScreenOn();
  static bool RunsInBackground();
};

}  // namespace nayvo
