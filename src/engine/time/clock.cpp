/*
 * Keeps game, real and wall time, and advances game time once in each Tick. Without a fixed step,
 * RealTime and Wall add a machine clock to their offsets; with one, both follow realOffset, which
 * Tick moves by the step, so the machine's speed plays no part.
 */
#include "engine/time/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace nayvo {
namespace {

/// A hitch or a stay in the background must not fast-forward the game.
constexpr double kLongestFrame = 0.1;

template <class MachineClock>
double Now() {
  return std::chrono::duration<double>(MachineClock::now().time_since_epoch()).count();
}

struct State {
  double fixedStep = 0;
  // Starts at minus the steady clock's reading, so that RealTime counts from about zero.
  double realOffset = -Now<std::chrono::steady_clock>();
  double wallOffset = 0;
  double lastTick = 0;
  double time = 0;
  double unscaledTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int64_t frame = 0;
} state;

}  // namespace

float Clock::Delta() { return state.delta; }
double Clock::Time() { return state.time; }
float Clock::UnscaledDelta() { return state.unscaledDelta; }
double Clock::UnscaledTime() { return state.unscaledTime; }
int64_t Clock::Frame() { return state.frame; }
float Clock::TimeScale() { return state.scale; }
bool Clock::IsFixedStep() { return state.fixedStep > 0; }

double Clock::RealTime() { return state.realOffset + (IsFixedStep() ? 0 : Now<std::chrono::steady_clock>()); }
double Clock::Wall() { return state.wallOffset + (IsFixedStep() ? RealTime() : Now<std::chrono::system_clock>()); }

int Clock::UtcOffset() {
  const auto now = static_cast<std::time_t>(Wall());
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

void Clock::SetTimeScale(float scale) {
  // Zero is allowed and halts game time while unscaled time runs on. Negative, infinite or NaN
  // values leave the earlier scale in place.
  if (std::isfinite(scale) && scale >= 0) state.scale = scale;
}

void Clock::UseFixedStep(double step) {
  // Read before the switch and set again after it, because Wall changes its base from the system
  // clock to RealTime and would otherwise jump.
  const double wall = Wall();
  state.fixedStep = step;
  state.realOffset = state.lastTick = state.unscaledTime;
  SetWall(wall);
}

void Clock::SetWall(double secondsSince1970) { state.wallOffset += secondsSince1970 - Wall(); }

void Clock::Skip(double seconds) {
  state.realOffset += seconds;
  // With a fixed step, Wall already includes realOffset, so adding the seconds here too would
  // count them twice.
  if (!IsFixedStep()) state.wallOffset += seconds;
}

void Clock::Tick() {
  state.realOffset += state.fixedStep;
  const double now = RealTime();
  // A hitch of 0.5 seconds at scale 2 gives an unscaled delta of 0.1 and a delta of 0.2. Because
  // lastTick takes the full time, the other 0.4 seconds are dropped, not made up later.
  const double step = IsFixedStep() ? state.fixedStep : std::min(now - state.lastTick, kLongestFrame);
  state.lastTick = now;
  state.unscaledDelta = static_cast<float>(step);
  state.delta = static_cast<float>(step * state.scale);
  state.unscaledTime += step;
  state.time += step * state.scale;
  ++state.frame;
}

}  // namespace nayvo
