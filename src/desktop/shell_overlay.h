#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace nayvo {

/// What the desktop shell shows over the game: an ad card or a dialog, one at a time. As under a phone's full-screen
/// ad, the game's time stands still meanwhile and no press reaches it.
class ShellOverlay : public Component {
 public:
  static constexpr float kAdSeconds = 3;

  /// Made on first use, and kept for the run.
  static ShellOverlay& Get();
  static bool IsCovering() { return Get().cover_; }

  /// `kind` is "video" or "interstitial". `onClosed` learns whether the card ran to its end.
  void PlayAd(const std::string& kind, std::function<void(bool watched)> onClosed);
  void ShowMessage(const std::string& text);
  void AskToQuit(Action quit);
  /// Takes away what is shown, as its close button would.
  void Dismiss() { Uncover(false); }

 private:
  /// Tells the game's host of minimising, as a phone tells it of the background.
  void OnPause(bool paused) override;
  void Cover(Object& cover);
  void Uncover(bool watched);
  Routine CountDown(Handle<Object> card);

  Handle<Object> cover_;
  std::function<void(bool)> onClosed_;
  float gameTimeScale_ = 1;
};

}  // namespace nayvo
