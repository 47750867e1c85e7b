#include "engine/app/stay_awake.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/app/frame_loop.h"
#include "engine/app/window.h"

namespace nayvo {
namespace {

TEST(StayAwake, KeepsTheScreenOnWhileHeldAndThenPutsItBackAsItWas) {
  Window::EnsureContext();
  for (const bool saverWasOn : {true, false}) {
    saverWasOn ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    {
      const StayAwake::Hold outer;
      std::optional<StayAwake::Hold> inner(std::in_place);
      EXPECT_TRUE(StayAwake::KeepsScreenOn());
      Window::PollEvents();
      EXPECT_FALSE(SDL_IsScreenSaverEnabled());
      inner.reset();
      Window::PollEvents();
      EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "while a hold is left";
    }
    EXPECT_FALSE(StayAwake::KeepsScreenOn());
    Window::PollEvents();
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), saverWasOn);
  }
}

TEST(StayAwake, KeepsTheFramesGoingInTheBackgroundWhileHeld) {
  FrameLoop::SetPaused(true);
  EXPECT_FALSE(FrameLoop::RunsFrames());
  {
    const StayAwake::Hold hold;
    EXPECT_TRUE(StayAwake::RunsInBackground());
    EXPECT_TRUE(FrameLoop::RunsFrames());
  }
  EXPECT_FALSE(StayAwake::RunsInBackground());
  EXPECT_FALSE(FrameLoop::RunsFrames());
  FrameLoop::SetPaused(false);
  EXPECT_TRUE(FrameLoop::RunsFrames());
}

}  // namespace
}  // namespace nayvo
