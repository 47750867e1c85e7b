/*
 * Checks that a call to StayAwake::Keep holds the screen on and lets frames run while the loop is
 * paused, and that it can rouse a window loop that is already asleep. The tests work on the
 * process-wide state of SDL, Window and FrameLoop, so each lifts its pause at the end.
 */
#include "engine/app/stay_awake.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/app/frame_loop.h"
#include "engine/app/window.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace nayvo {
namespace {

using namespace std::chrono_literals;

TEST(StayAwake, OnceAskedKeepsTheScreenOnAndTheFramesGoingInTheBackground) {
  Window::EnsureContext();
  // SDL turns the screen saver off by default, so it has to be turned on for the change to show.
  SDL_EnableScreenSaver();
  FrameLoop::SetPaused(true);
  Window::PollEvents();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  EXPECT_FALSE(FrameLoop::RunsFrames());

  StayAwake::Keep();
  StayAwake::Keep();
  Window::PollEvents();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  EXPECT_TRUE(StayAwake::KeepsScreenOn() && StayAwake::RunsInBackground());
  EXPECT_TRUE(FrameLoop::RunsFrames());
  FrameLoop::SetPaused(false);
  EXPECT_TRUE(FrameLoop::RunsFrames());
}

Routine QuitAtTheNextFrame() {
  // The quit request comes only after a frame has run, so in the test below it is the frame itself
  // that ends the loop.
  co_await NextFrame();
  FrameLoop::RequestQuit();
}

TEST(StayAwake, WakesAWindowAsleepInTheBackground) {
  constexpr auto kTimeToFallAsleep = 200ms;
  constexpr auto kMostWait = 10s;
  Window::EnsureContext();
  FrameLoop::SetPaused(true);
  const Tracked running;
  Routines::Start(&running, QuitAtTheNextFrame());
  const std::int64_t frameBefore = Clock::Frame();

  std::atomic<bool> ended = false;
  // Keep is called from a second thread, since Window::Run occupies this one until it quits.
  std::thread asker([&] {
    std::this_thread::sleep_for(kTimeToFallAsleep);
    StayAwake::Keep();
    // Should the window sleep on, it is woken to quit, with no frame run.
    const auto end = std::chrono::steady_clock::now() + kMostWait;
    while (!ended && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (!ended) SDL_PushEvent(&quit);
  });
  Window::Run();
  ended = true;
  // The thread uses "ended" by reference and must be joined before either goes out of scope.
  asker.join();
  EXPECT_GT(Clock::Frame(), frameBefore);
  FrameLoop::SetPaused(false);
}

}  // namespace
}  // namespace nayvo
