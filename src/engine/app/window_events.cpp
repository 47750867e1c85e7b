/*
 * Translates SDL events into calls on Input and FrameLoop. HandleEvent sorts them by type, and the
 * helpers turn mouse and finger positions into Screen points using the layout passed in, which has
 * to match the window's present size. Apart from the finger being followed, nothing is remembered
 * between events.
 */
#include "engine/app/window_events.h"

#include <SDL.h>

#include <optional>

#include "engine/app/frame_loop.h"
#include "engine/app/input.h"

namespace nayvo {
namespace {

Vec2 ScreenPoint(Vec2 windowPixels, const WindowLayout& layout) {
  // SDL counts from the top left of the window, Screen from its own bottom left. In a window of
  // 1600 by 1000 with a left bar of 425, pixel (525, 100) becomes (100, 900). Points over the left
  // bar get a negative x.
  return {windowPixels.x - layout.left, layout.size.y - windowPixels.y};
}

Vec2 MousePoint(int x, int y, const WindowLayout& layout) {
  // Adding a half aims at the middle of the point: at 2 pixels per point, x = 10 becomes pixel 21.
  return ScreenPoint((Vec2(x, y) + 0.5f) * layout.pixelsPerPoint, layout);
}

void HandleButton(const SDL_MouseButtonEvent& event, const WindowLayout& layout) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = MousePoint(event.x, event.y, layout);
  event.state == SDL_PRESSED ? Input::FeedPress(point) : Input::FeedRelease(point);
}

void HandleFinger(const SDL_TouchFingerEvent& event, const WindowLayout& layout) {
  static std::optional<SDL_FingerID> first;
  // One finger is followed from touch to lift, and the others are ignored. A second finger still
  // down when the first lifts does not take over, as only a new touch sets this.
  if (event.type == SDL_FINGERDOWN && !first) first = event.fingerId;
  if (first != event.fingerId) return;
  // SDL gives finger positions as shares of the window, from 0 to 1, so they are scaled by its
  // size in pixels.
  const Vec2 point = ScreenPoint(Vec2(event.x, event.y) * layout.size, layout);
  if (event.type == SDL_FINGERDOWN) return Input::FeedPress(point);
  if (event.type == SDL_FINGERMOTION) return Input::FeedMove(point);
  Input::FeedRelease(point);
  first.reset();
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
  }
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  // A held Backspace goes on deleting, while Escape and Enter count once for each press.
  if (!key || (event.repeat && key != Key::Backspace)) return;
  event.state == SDL_PRESSED ? Input::FeedKey(*key) : Input::FeedKeyRelease(*key);
}

void HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    // Minimising may bring both events; SetPaused ignores a value it already has, so the second
    // does nothing.
    case SDL_WINDOWEVENT_HIDDEN: return FrameLoop::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return FrameLoop::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FrameLoop::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return FrameLoop::SetFocused(false);
  }
}

}  // namespace

void HandleEvent(const SDL_Event& event, const WindowLayout& layout) {
  switch (event.type) {
    case SDL_QUIT: return FrameLoop::RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_MOUSEMOTION: return Input::FeedMove(MousePoint(event.motion.x, event.motion.y, layout));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleButton(event.button, layout);
    // The precise value keeps the fractions of a notch that smooth wheels and touchpads send.
    case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger, layout);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
  }
}

}  // namespace nayvo
