/*
 * Owns the SDL window and its OpenGL ES context, and drives the program's main loop. Open makes a
 * visible window and EnsureContext a hidden one, both through StartVideo and Create. Run then
 * polls events, steps the frame loop and presents, pacing itself by the target frame rate. LayOut
 * is called again and again along the way, as it keeps Screen in step with the window's present
 * size.
 */
#include "engine/app/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/frame_loop.h"
#include "engine/app/input.h"
#include "engine/app/stay_awake.h"
#include "engine/app/window_events.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/render/renderer.h"

namespace nayvo {
namespace {

constexpr float kWidestAspect = 0.75f;
constexpr float kUsualAspect = 9.f / 16;
constexpr int kPausedPollMilliseconds = 50;

SDL_Window* window = nullptr;
// Holds true until Create has a context whose renderer it can ask.
bool software = true;

void StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  // Fingers are handled as touch events of their own. If SDL also turned them into mouse events,
  // each touch would be fed twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that gives the window focus reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot start the video system: {}", SDL_GetError());
}

// Needs a current context, so Create calls it only after making one.
void DescribeGraphics() {
  constexpr int kShaderLevel = 35;
  GraphicsInfo& graphics = Device::graphics;
  graphics.name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  graphics.type = "OpenGLES3";
  graphics.version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  graphics.shaderLevel = kShaderLevel;
  graphics.textureFormats = {GL_RGBA8};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &graphics.maxTextureSize);
}

void Create(const std::string& title, int width, int height, Uint32 flags) {
  // The attributes count only for windows and contexts made after them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The scene is drawn to a RenderTexture and then copied to the window, which therefore needs no
  // depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags | SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) throw Error("cannot open an OpenGL ES 3.0 window: {}", SDL_GetError());
  DescribeGraphics();
  const std::string_view renderer = Device::graphics.name;
  software = false;
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"}) software |= renderer.find(name) != renderer.npos;
}

int FittingHeight() {
  constexpr int kUsualHeight = 960;
  constexpr int kRoomForTitle = 60;
  SDL_Rect usable{};
  // A display with 800 usable points gives 740, one with 1440 gives 960. If the display cannot be
  // asked, the usual height is used.
  return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? std::min(kUsualHeight, usable.h - kRoomForTitle) : kUsualHeight;
}

/// Fits Screen into the window.
WindowLayout LayOut() {
  int width = 0, height = 0, pointsHigh = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  SDL_GetWindowSize(window, nullptr, &pointsHigh);
  Screen::height = std::max(height, 1);
  // Width is capped at 3:4 of the height and the rest is split between two bars. A drawable of
  // 1600 by 1000 gives a Screen 750 wide with 425 pixels to its left. The lower limits of 1 keep a
  // window without size from causing a division by zero.
  Screen::width = std::clamp(width, 1, std::max(1, static_cast<int>(height * kWidestAspect)));
  return {Vec2(width, height), (width - Screen::width) / 2, static_cast<float>(height) / std::max(pointsHigh, 1)};
}

/// Once StayAwake keeps the screen on, the screen saver stays off.
void KeepScreenOnIfAsked() {
  if (StayAwake::KeepsScreenOn() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
}

}  // namespace

bool Window::HasDisplay() {
  try {
    StartVideo();
  } catch (const Error&) {
    return false;
  }
  // These two drivers start without any display, so a successful start alone proves nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

void Window::Open(const std::string& title, int width, int height) {
  constexpr int kSmallestHeight = 320;
  if (window) throw Error("a window is already open");
  StartVideo();
  // The height is settled first because the width follows from it: 960 gives 540.
  if (height <= 0) height = std::max(FittingHeight(), kSmallestHeight);
  if (width <= 0) width = static_cast<int>(height * kUsualAspect);
  Create(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window, kSmallestHeight * 9 / 20, kSmallestHeight);
  // With a software renderer the swap does not wait for the display's refresh, and the pacing in
  // Run is left to do it.
  SDL_GL_SetSwapInterval(software ? 0 : 1);
  // Sets Screen now, so that whatever runs before the first frame already finds the real size.
  LayOut();
}

void Window::EnsureContext() {
  if (window) return;
  // Nobody will look at this window, so it needs no display and must not swallow an interrupt.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Both hints have to be set before StartVideo, which is when SDL reads them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  Create("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool Window::IsOpen() { return window; }

bool Window::IsSoftwareRasteriser() { return software; }

void Window::SetIcon(const Bitmap& icon) {
  // The surface borrows the bitmap's pixels, four bytes each, so freeing it leaves the bitmap as
  // it was.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void Window::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

void Window::PollEvents() {
  KeepScreenOnIfAsked();
  // The layout is taken anew for each event, so that points after a resize are worked out with the
  // new size.
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, LayOut());
}

void Window::Present() {
  // Must come before the drawing, which would otherwise use the Screen of an earlier window size.
  const WindowLayout layout = LayOut();
  const RenderTexture& frame = Renderer::DrawFrame();
  // Drawing the frame may leave another framebuffer bound; 0 is the window's own.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (layout.size.x > Screen::width) {
    const Color bars = Rgb(0x5A3054);
    glClearColor(bars.r, bars.g, bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  frame.CopyToWindow(layout.left);
  SDL_GL_SwapWindow(window);
}

void Window::Finish() { glFinish(); }

void Window::Run() {
  using Steady = std::chrono::steady_clock;
  // Not every display waits for its refresh, so the frames are paced here too.
  for (Steady::time_point due = Steady::now(); PollEvents(), !FrameLoop::IsQuitting();) {
    if (!FrameLoop::RunsFrames()) {
      // What was posted on the way into the background still gets out.
      Http::Step();
      // Given no event to fill, SDL leaves the one that ended the wait in the queue for
      // PollEvents. With requests pending it wakes every 50 ms so that Http::Step can go on;
      // otherwise it sleeps until an event comes, such as the one StayAwake::Keep pushes.
      SDL_WaitEventTimeout(nullptr, Http::PendingCount() > 0 ? kPausedPollMilliseconds : -1);
      continue;
    }
    FrameLoop::Step();
    // In the background nobody sees a frame.
    if (!FrameLoop::IsPaused()) Guarded(Present);
    // At 60 frames a second, due moves on by 16666 microseconds. After a slow frame it is set to
    // the present instead, so that lost time is not made up with a burst of frames.
    due = std::max(due + std::chrono::microseconds(1'000'000 / std::max(FrameLoop::targetFrameRate, 1)), Steady::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace nayvo
