#pragma once

namespace nayvo {

/// Advances the game. It needs no window and no GL context: drawing is the caller's next step.
class FrameLoop {
 public:
  /// The most frames a second that a window shows.
  static inline int targetFrameRate = 60;

  /// Runs one frame, all but its drawing.
  static void Step();

  /// The app went to the background or came back. A window then runs no frames, unless StayAwake keeps them going.
  static void SetPaused(bool paused);
  static bool IsPaused();
  /// Whether a window runs frames now: in the foreground, or in the background once StayAwake keeps them going.
  static bool RunsFrames();
  static void SetFocused(bool focused);

  /// Asks whoever runs the frames to stop.
  static void RequestQuit();
  static bool IsQuitting();
  /// Tells the components that the app is ending, destroys the scene and saves.
  static void Shutdown();
};

}  // namespace nayvo
