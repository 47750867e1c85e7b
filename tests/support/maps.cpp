/*
 * Opens a level or map by loading the game scene and running frames until play starts, and finds
 * objects under the UI root for tests.
 */
#include "support/maps.h"

#include "engine/render/camera.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"

namespace nayvo::test {
namespace {

MapBase& Open(const Action& load) {
  bool started = false;
  API::LoadSceneAnysc(API::Scene::GameScene, [&] {
    load();
    API::StartPlay([&] { started = true; });
  });
  // Gives up after 1 s of game time, about 60 frames.
  if (!RunUntil([&] { return started; }, 1)) throw Error("play did not start");
  return *MapBase::ins;
}

}  // namespace

MapBase& OpenLevel(int level) {
  return Open([level] { API::LoadLevel(level); });
}

MapBase& OpenMap(const std::string& name) {
  return Open([&] { API::LoadMap(name, MapBase::lastCfgLevel); });
}

Object& Ui(const std::string& path) { return UiHandle::UiRoot().Child(path); }

bool IsShown(const std::string& uiPath) {
  // Unlike Ui, takes a path with no object as not shown.
  const Object* found = UiHandle::UiRoot().Find(uiPath);
  return found && found->IsActiveInHierarchy();
}

Vec2 ScreenPointOf(const Object& object) { return Camera::Main()->WorldToScreen(object.Position()); }

}  // namespace nayvo::test
