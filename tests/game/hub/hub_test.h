#pragma once

#include <gmock/gmock.h>

#include "data/save/user_data.h"
#include "desktop/shell_overlay.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/text.h"
#include "framework/map_base.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/results/end_view.h"
#include "support/frames.h"
#include "support/game.h"
#include "support/pointer.h"

namespace nayvo::test {

/// The real game at its home menu, worked through the pointer. Paths start with the name of a window.
class HubTest : public testing::Test {
 protected:
  DesktopShell& GoHome(int level = 1002, const std::string& settings = "{}") {
    DesktopShell& shell = StartGame(settings);
    user.SetCurrLevel(level);
    Await("HomeView");
    return shell;
  }

  /// Opens the win window as that level would.
  static void Win(int level, const WindowArgs& args = {}) {
    UserData::Single().SetCurrLevel(MapBase::lastCfgLevel = level);
    UiHandle::CloseAllWindows();
    UiHandle::OpenWindow<EndView>(-1, args);
  }

  static bool Shown(const std::string& path) {
    const Object* object = UiHandle::UiRoot().Find(path);
    return object && object->IsActiveInHierarchy();
  }

  static Object& Await(const std::string& path) {
    if (!RunUntil([&] { return Shown(path); })) throw Error("{} was never shown", path);
    return UiHandle::UiRoot().Child(path);
  }

  static std::string TextOf(const std::string& path) { return UiHandle::UiRoot().Require<Text>(path).text; }

  static void Press(const std::string& path) {
    const Object& control = Await(path);
    if (!RunUntil([&] { return PointerRouter::PressTargetAt(CenterOf(control)) == &control; }, 5)) {
      throw Error("{} is out of reach", path);
    }
    Tap(control);
  }

  /// Presses a control that plays a video, and sits through it or closes it early.
  static void Watch(const std::string& path, bool toTheEnd = true) {
    Press(path);
    RunFrames(3);
    ASSERT_TRUE(ShellOverlay::IsCovering()) << path << " played no video";
    if (!toTheEnd) ShellOverlay::Get().Dismiss();
    RunUntil([] { return !ShellOverlay::IsCovering(); });
    RunFrames(3);
  }

  UserData& user = UserData::Single();
};

}  // namespace nayvo::test
