/*
 * Starts the whole game once per process and posts each input to it line by line, with one frame
 * run after the batch.
 */
#include "desktop/desktop_app.h"
#include "engine/app/frame_loop.h"
#include "engine/core/text.h"
#include "engine/io/call_bridge.h"
#include "engine/time/clock.h"
#include "fuzz/fuzz.h"
#include "host/bridge/native_action.h"

namespace nayvo {
namespace {

bool Launch() {
  constexpr int kFramesToTheFirstLevel = 600;
  Clock::UseFixedStep(1.0 / 60);
  // The app is never deleted, so it outlives every input and is not torn down at exit.
  static DesktopApp& app = *new DesktopApp({.dataDir = fuzz::EmptyFolder()});
  app.Launch();
  for (int i = 0; i < kFramesToTheFirstLevel; ++i) FrameLoop::Step();
  return true;
}

}  // namespace

/// Each line is a message from the shell to the running game.
void fuzz::Try(const std::string& bytes) {
  // Only the first input launches; later ones meet the state that earlier ones left.
  [[maybe_unused]] static const bool launched = Launch();
  for (const std::string& line : Split(bytes, "\n")) CallBridge::PostMessage(kHostObjectName, "Native_Callback", line);
  FrameLoop::Step();
}

}  // namespace nayvo
