#pragma once

#include <string>

#include "engine/core/math.h"

namespace nayvo {

/// The part of the window that the game fills, in pixels. Screen points start at its bottom left.
class Screen {
 public:
  static inline int width = 540;
  static inline int height = 960;

  static Vec2 Size() { return {width, height}; }
  static float Aspect() { return static_cast<float>(width) / height; }
};

enum class Key { Escape, Backspace, Enter };

/// The one pointer (the mouse or the first finger) and the few keys that the game reads.
/// What is fed in shows from the next frame, with at most one press or release a frame, so no quick tap is lost.
class Input {
 public:
  static Vec2 Position();
  /// The move since the last frame.
  static Vec2 Delta();
  static bool IsDown();
  static bool WentDown();
  static bool WentUp();
  /// Notches that the wheel turned this frame; positive is away from the player.
  static float Wheel();
  static bool WasPressed(Key key);
  static bool WasReleased(Key key);
  /// What was typed this frame, in UTF-8.
  static const std::string& Typed();

  // For the window and the playtest

  static void FeedMove(Vec2 point);
  static void FeedPress(Vec2 point);
  static void FeedRelease(Vec2 point);
  static void FeedWheel(float notches);
  static void FeedKey(Key key);
  static void FeedKeyRelease(Key key);
  static void FeedText(const std::string& text);

  /// Takes in what was fed. The frame loop calls it.
  static void Step();
};

}  // namespace nayvo
