#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace nayvo {

/// Where the game's screen lies in the window.
struct WindowLayout {
  /// Of the whole window, in pixels.
  Vec2 size;
  /// The width of the left side bar.
  int left;
  /// More than 1 on a dense display, where the mouse is measured in larger points.
  float pixelsPerPoint;
};

/// Hands one window event to Input or to the frame loop.
void HandleEvent(const SDL_Event& event, const WindowLayout& layout);

}  // namespace nayvo
