/*
 * Turns looking and pressing into frames of the game. Step is the one place where a frame is run,
 * and the waits and pointer actions all go through it, so the album and the game's quitting are
 * checked each time. A tap by path first waits for the object to be shown, then for it to be
 * pressable, and only then presses its middle.
 */
#include "playtest/pilot.h"

#include "desktop/shell_overlay.h"
#include "engine/app/input.h"
#include "engine/app/window.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_handle.h"

namespace nayvo::playtest {
namespace {

constexpr float kArrivalTime = 2;

bool IsOnScreen(Vec2 point) { return Rect{Vec2(0), Screen::Size()}.Contains(point); }

void RequireOnScreen(Vec2 point) {
  if (!IsOnScreen(point)) throw Error("the point ({}, {}) is off the screen", point.x, point.y);
}

}  // namespace

void Pilot::Step() {
  // The frame comes first, so the album and the proofreader look at its result.
  runFrame();
  album.Watch();
  if (options.proofread) proofreader_.Watch();
  if (options.window) {
    Window::PollEvents();
    Window::Present();
  }
  if (FrameLoop::IsQuitting()) throw Error("the game quit");
}

void Pilot::Wait(float seconds) {
  // Measured on the game's clock, and a wait of 0 runs no frame.
  for (const double end = Clock::UnscaledTime() + seconds; Clock::UnscaledTime() < end;) Step();
}

void Pilot::WaitFor(const std::string& what, const Condition& condition, float mostSeconds) {
  // The condition is tested before any frame is run, so one that already holds costs no time.
  for (const double end = Clock::UnscaledTime() + mostSeconds; !condition(); Step()) {
    if (Clock::UnscaledTime() > end) throw Error("gave up waiting for {}", what);
  }
}

Object& Pilot::WaitForUi(const std::string& path, float mostSeconds) {
  WaitFor(path, [&] { return Ui(path); }, mostSeconds);
  // No frame runs between the wait and this second lookup, so the object is still there.
  return *Ui(path);
}

void Pilot::SitThroughAd() {
  // Gives a card that is about to come time to cover the game. Without it the wait below could end
  // before the ad begins.
  Wait(0.2f);
  WaitFor("the ad to end", [] { return !ShellOverlay::IsCovering(); });
  Wait(0.2f);
}

Object* Pilot::Ui(const std::string& path) {
  Object* found = UiHandle::UiRoot().Find(path);
  // An object under a hidden parent counts as not shown, even if it is active itself.
  return found && found->IsActiveInHierarchy() ? found : nullptr;
}

Vec2 Pilot::ScreenPointOf(const Object& object) {
  if (!object.GetInParents<RectTransform>()) return ScreenPointOf(object.Position());
  return Canvas::ToScreen(object, RectTransform::AreaOf(object).Center());
}

Vec2 Pilot::ScreenPointOf(Vec3 worldPoint) {
  const Camera* camera = Camera::Main();
  if (!camera) throw Error("there is no camera to see the scene through");
  return camera->WorldToScreen(worldPoint);
}

bool Pilot::CanPress(const Object& object) {
  const Vec2 point = ScreenPointOf(object);
  // The router must name this very object, so one that is covered or off the screen fails.
  return IsOnScreen(point) && PointerRouter::PressTargetAt(point) == &object;
}

void Pilot::Press(Vec2 point) {
  RequireOnScreen(point);
  Input::FeedPress(point);
  Step();
}

void Pilot::MoveTo(Vec2 point, float seconds) {
  RequireOnScreen(point);
  const Vec2 from = Input::Position();
  // At least one frame, so a move of 0 seconds still reaches its point. Half a second at 60 frames
  // a second gives about 30 steps.
  const int frames = std::max(1, static_cast<int>(seconds / Clock::UnscaledDelta()));
  for (int i = 1; i <= frames; ++i) {
    // The fraction reaches 1 in the last step, which puts the pointer on the target.
    Input::FeedMove(Lerp(from, point, static_cast<float>(i) / frames));
    Step();
  }
}

void Pilot::Release() {
  Input::FeedRelease(Input::Position());
  Step();
}

void Pilot::TapAt(Vec2 point) {
  Press(point);
  // Keeps the button down for a few frames on the fixed step, so press and release reach the game
  // apart.
  Wait(0.05f);
  Release();
}

void Pilot::Tap(const Object& control) {
  const Handle<const Object> handle = control;
  // The limit includes the length of an ad, since one may be covering the control.
  WaitFor(
      control.Path() + " to come within reach", [&] { return CanPress(*handle); },
      kArrivalTime + ShellOverlay::kAdSeconds);
  // Worked out only after the wait, because the control may have moved while it was arriving.
  TapAt(ScreenPointOf(control));
}

void Pilot::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

}  // namespace nayvo::playtest
