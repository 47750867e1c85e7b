/*
 * Steps the frame loop for tests by a count, by game time or until a condition holds, and wraps
 * making an object and catching an error's text.
 */
#include "support/frames.h"

#include <cmath>

#include "engine/app/frame_loop.h"
#include "engine/scene/template.h"

namespace nayvo::test {

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) FrameLoop::Step();
}

// Rounds to the nearest frame: 0.5 s gives 30.
void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameTime))); }

bool RunUntil(const std::function<bool()>& condition, float mostSeconds) {
  for (float waited = 0; waited < mostSeconds; waited += kFrameTime) {
    if (condition()) return true;
    RunFrames();
  }
  // The last frame may have met it.
  return condition();
}

Object& Make(const std::string& json, Object* parent) {
  return Template::FromFile({"Inline", ".json", json})->Instantiate(parent);
}

std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace nayvo::test
