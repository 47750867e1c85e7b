#pragma once

#include <optional>

#include "desktop/command_line.h"
#include "desktop/desktop_shell.h"

namespace nayvo {

/// One run of the game on a desktop, for the game's own program and for the playtester. Whoever makes it opens a
/// window and the sound card if it wants them, calls `Launch`, and then runs the frames.
class DesktopApp {
 public:
  /// Applies the options and touches nothing on disk. Throws `Error` with one line for the player when one is bad.
  explicit DesktopApp(const CommandLine& options);
  DesktopApp(const DesktopApp&) = delete;
  /// Ends the session as a phone does, by way of the background, and saves.
  ~DesktopApp();

  /// Opens the save and loads the start scene.
  DesktopShell& Launch();

 private:
  std::optional<DesktopShell> shell_;
};

}  // namespace nayvo
