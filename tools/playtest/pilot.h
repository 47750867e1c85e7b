#pragma once

#include <functional>
#include <string>

#include "engine/app/frame_loop.h"
#include "engine/scene/object.h"
#include "playtest/album.h"
#include "playtest/options.h"
#include "playtest/proofreader.h"

namespace nayvo::playtest {

/// The eyes and the hand of the playtest's player. It may look at the scene, but acts only through the pointer.
/// Each call runs the frames that it takes, and throws when play does not advance or a control cannot be reached.
class Pilot {
 public:
  using Condition = std::function<bool()>;

  explicit Pilot(const Options& options) : options(options), album(options.shots) {}

  const Options& options;
  Album album;
  /// Runs one frame. A command may wrap it, to time it or to check something after each.
  Action runFrame = FrameLoop::Step;

  // Time

  void Step();
  void Wait(float seconds);
  /// `what` finishes the sentence "gave up waiting for ...".
  void WaitFor(const std::string& what, const Condition& condition, float mostSeconds = 40);
  /// Waits for an object to be shown, and gives it. The path starts with the name of a window.
  Object& WaitForUi(const std::string& path, float mostSeconds = 40);
  /// Waits out an ad card, if one is covering the game or is about to.
  void SitThroughAd();

  // Eyes

  /// The object at a path that starts with the name of a window, if it is shown.
  static Object* Ui(const std::string& path);
  /// The middle of a UI object's rectangle, or the place of an object in the scene.
  static Vec2 ScreenPointOf(const Object& object);
  static Vec2 ScreenPointOf(Vec3 worldPoint);
  /// Whether a press on the object would now reach it.
  static bool CanPress(const Object& object);
  void Shot(const std::string& name) { album.Shot(name); }

  // Hand

  void Press(Vec2 point);
  void MoveTo(Vec2 point, float seconds);
  void Release();
  void TapAt(Vec2 point);
  /// Gives a control that is still arriving a moment, and then fails if it is covered or off the screen.
  void Tap(const Object& control);
  void Tap(const std::string& uiPath) { Tap(WaitForUi(uiPath)); }
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);

 private:
  Proofreader proofreader_;
};

}  // namespace nayvo::playtest
