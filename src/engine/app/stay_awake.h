#pragma once

namespace nayvo {

/// What a long task asks of the app while it runs: the screen kept from dimming and sleeping, and the frames kept
/// going while the app is in the background (on the desktop, a minimised or hidden window; losing the focus never
/// stops them). Holds are counted, so they nest, and can be taken and given back on any thread; the window applies
/// them on the main thread at its next turn, and puts the screen back as it was once the last is given back.
class StayAwake {
 public:
  /// Holds both from its making to its end.
  class Hold {
   public:
    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();
  };

  static bool KeepsScreenOn();
  static bool RunsInBackground();
};

}  // namespace nayvo
