/*
 * Feeds pointer events to Input and runs frames after each one, so the scene meets them one at a
 * time.
 */
#include "support/pointer.h"

#include "engine/app/input.h"
#include "engine/ui/canvas.h"
#include "support/frames.h"

namespace nayvo::test {

Object& MakeCanvas() { return Make(R"({"name": "Canvas", "Rect": {}, "Canvas": {}})"); }

Vec2 CenterOf(const Object& object) { return Canvas::ScreenArea(object).Center(); }

void Tap(Vec2 screenPoint) {
  // With zero steps the move loop never runs, so nothing is divided by zero.
  PressAndMove(screenPoint, screenPoint, 0);
  Release();
}

void PressAndMove(Vec2 from, Vec2 to, int frames) {
  Input::FeedPress(from);
  RunFrames();
  for (int frame = 1; frame <= frames; ++frame) {
    Input::FeedMove(Lerp(from, to, static_cast<float>(frame) / frames));
    RunFrames();
  }
}

void Release() {
  Input::FeedRelease(Input::Position());
  RunFrames();
}

}  // namespace nayvo::test
