#pragma once

#include <string>

namespace nayvo {

struct Bitmap;

/// The program's one window and its GL context. One wider than 3:4 gets side bars.
class Window {
 public:
  /// False when there is nowhere to show a window.
  static bool HasDisplay();
  /// Opens a resizable window. A size of 0 picks a 9:16 one that fits the display. Throws Error when it cannot.
  static void Open(const std::string& title, int width, int height);
  /// True of a hidden one too.
  static bool IsOpen();
  /// Makes sure of a GL context, with a hidden window if none is open.
  static void EnsureContext();
  static bool IsSoftwareRasteriser();
  static void SetIcon(const Bitmap& icon);
  /// Hands an address to the system's browser.
  static void OpenUrl(const std::string& url);

  /// Feeds the mouse, fingers and keys to Input, and tells the frame loop of pause, focus and quit. Keeps the screen
  /// on as StayAwake asks.
  static void PollEvents();
  /// Draws the scene and shows it.
  static void Present();
  /// Waits until all drawing is done, so that it can be timed.
  static void Finish();

  /// Polls, steps and presents at the target frame rate until a quit is asked for. It sleeps while minimised, unless
  /// StayAwake keeps the frames running, and then steps without presenting.
  static void Run();
};

}  // namespace nayvo
