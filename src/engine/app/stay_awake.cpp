#include "engine/app/stay_awake.h"

#include <SDL.h>

#include <atomic>

namespace nayvo {
namespace {

std::atomic<bool> kept = false;

}  // namespace

void StayAwake::Keep() {
  if (kept.exchange(true)) return;
  // A window in the background may be waiting for an event, and would not see this until one came. Without an event
  // queue there is no such wait, and the push does nothing.
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

bool StayAwake::KeepsScreenOn() { return kept; }
bool StayAwake::RunsInBackground() { return kept; }

}  // namespace nayvo
