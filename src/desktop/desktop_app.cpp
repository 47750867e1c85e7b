/*
 * Applies the command line to global engine state, then starts and ends one session. Launch opens
 * the preferences before it builds the shell, whose constructor writes to them, and loads the
 * scene last.
 */
#include "desktop/desktop_app.h"

#include "engine/app/frame_loop.h"
#include "engine/app/input.h"
#include "engine/core/error.h"
#include "engine/io/device.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/scene/scene_loader.h"

namespace nayvo {
namespace {

constexpr int kStartScene = 0;

void UseDataFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  // A folder that does not exist yet passes; only something else at that path is refused.
  if (exists(folder, ignored) && !is_directory(folder, ignored)) throw Error("{} is not a folder", folder.string());
  Folders::SetData(folder);
}

}  // namespace

DesktopApp::DesktopApp(const CommandLine& options) {
  if (!options.settingsFile.empty()) Settings::OverlayFile(options.settingsFile);
  if (!options.dataDir.empty()) UseDataFolder(options.dataDir);
  Device::language = options.language.value_or(Device::SystemLocaleLanguage());
  if (options.width > 0) {
    Screen::width = options.width;
    Screen::height = options.height;
  }
}

DesktopApp::~DesktopApp() {
  // Without a shell, Launch never got far enough to leave a session to end.
  if (!shell_) return;
  FrameLoop::SetPaused(true);
  FrameLoop::Shutdown();
}

DesktopShell& DesktopApp::Launch() {
  Preferences::Open(Folders::Data());
  shell_.emplace();
  SceneLoader::Load(kStartScene);
  return *shell_;
}

}  // namespace nayvo
