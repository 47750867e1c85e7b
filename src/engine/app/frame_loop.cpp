#include "engine/app/frame_loop.h"

#include "engine/app/input.h"
#include "engine/app/stay_awake.h"
#include "engine/audio/audio_output.h"
#include "engine/core/thread_log.h"
#include "engine/io/call_bridge.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "engine/ui/pointer/pointer_router.h"

namespace nayvo {
namespace {

/// Quitting waits this long at most for a slow server.
constexpr float kSecondsForLastRequests = 0.5f;

bool paused = false;
bool focused = true;
bool quitting = false;

void RunFixedSteps() {
  // A huge time scale slows the physics down rather than freezing the game.
  constexpr float kMostOwed = 10 * Clock::kPhysicsStep;
  static float owed = 0;
  for (owed = std::min(owed + Clock::Delta(), kMostOwed); owed >= Clock::kPhysicsStep; owed -= Clock::kPhysicsStep) {
    Scene::RunFixedStep();
    Physics::Step();
  }
  Physics::PoseBodies(owed / Clock::kPhysicsStep);
}

}  // namespace

void FrameLoop::Step() {
  Clock::Tick();
  SceneLoader::Step();
  CallBridge::DeliverMessages();
  Http::Step();
  ThreadLog::Flush();

  Input::Step();
  PointerRouter::Step();

  Scene::RunFirstFrames();

  RunFixedSteps();

  Scene::RunFrame();
  Routines::Step();
  Tweens::Step();
  // What was made earlier in this frame is posed and laid out before it is first drawn.
  Scene::RunFirstFrames();
  Scene::RunAnimation();
  Scene::RunLateFrame();

  Scene::EndFrame();
  Preferences::Commit();
}

void FrameLoop::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  Scene::NotifyPause(paused);
  AudioOutput::SetPaused(paused);
  Preferences::Save();
  Preferences::Commit();
}

bool FrameLoop::IsPaused() { return paused; }

bool FrameLoop::RunsFrames() { return !paused || StayAwake::RunsInBackground(); }

void FrameLoop::SetFocused(bool value) {
  if (std::exchange(focused, value) != value) Scene::NotifyFocus(focused);
}

void FrameLoop::RequestQuit() { quitting = true; }
bool FrameLoop::IsQuitting() { return quitting; }

void FrameLoop::Shutdown() {
  quitting = true;
  Scene::NotifyQuit();
  Http::Finish(kSecondsForLastRequests);
  Scene::Clear();
  Preferences::Close();
  AudioOutput::Close();
}

}  // namespace nayvo
