/*
 * Starts the game for tests by loading scene 0 under one shell, and on request runs on to the next
 * scene.
 */
#include "support/game.h"

#include "engine/io/settings.h"
#include "engine/scene/scene_loader.h"
#include "support/frames.h"

namespace nayvo::test {

DesktopShell& StartGame(const std::string& settings) {
  Settings::Overlay(settings);
  // Made once: later calls share it.
  static DesktopShell shell;
  SceneLoader::Load(0);
  return shell;
}

DesktopShell& LaunchGame(const std::string& settings) {
  DesktopShell& shell = StartGame(settings);
  if (!RunUntil([] { return SceneLoader::ActiveIndex() != 0; })) throw Error("the loading view never ended");
  RunFrames(2);
  return shell;
}

}  // namespace nayvo::test
