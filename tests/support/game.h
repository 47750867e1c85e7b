#pragma once

#include <string>

#include "desktop/desktop_shell.h"

namespace nayvo::test {

/// Loads the start scene under a desktop shell, with this JSON laid over the settings. The save is in memory unless
/// the test has opened one. No frame has run yet.
DesktopShell& StartGame(const std::string& settings = "{}");

/// As StartGame, and then runs the frames until the loading view has given way to another scene.
DesktopShell& LaunchGame(const std::string& settings = "{}");

}  // namespace nayvo::test
