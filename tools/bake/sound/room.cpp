#include "bake/sound/room.h"

#include <iterator>

namespace nayvo::bake {
namespace {

// Delays in samples. They are primes, so that their echoes seldom pile up into a ring.
constexpr int kEchoDelays[] = {1051, 1201, 1327, 1459, 1583, 1709};
constexpr int kScatterDelays[] = {557, 331, 211};
constexpr int kSideOffset = 30;
constexpr float kFeedback = 0.72f;
constexpr float kDamping = 0.4f;
constexpr float kScatter = 0.5f;
constexpr double kTailSeconds = 0.7;

/// Repeats that grow duller as they fade.
Wave Echoes(const Wave& wave, std::size_t delay) {
  Wave echoes(wave.size());
  float dulled = 0;
  for (std::size_t i = delay; i < wave.size(); ++i) {
    dulled += (1 - kDamping) * (echoes[i - delay] - dulled);
    echoes[i] = wave[i - delay] + kFeedback * dulled;
  }
  return echoes;
}

/// An all-pass filter: it smears each echo without colouring it.
Wave Scattered(const Wave& wave, std::size_t delay) {
  Wave scattered(wave.size());
  for (std::size_t i = 0; i < wave.size(); ++i) {
    scattered[i] = -kScatter * wave[i];
    if (i >= delay) scattered[i] += wave[i - delay] + kScatter * scattered[i - delay];
  }
  return scattered;
}

}  // namespace

Wave InRoom(const Wave& dry, double wetness, int side) {
  Wave heard = dry;
  heard.resize(dry.size() + SampleCount(kTailSeconds));
  Wave wet;
  for (int delay : kEchoDelays) Mix(wet, Echoes(heard, delay + side * kSideOffset));
  for (int delay : kScatterDelays) wet = Scattered(wet, delay + side * kSideOffset);
  Mix(heard, wet, 0, 2 * wetness / std::size(kEchoDelays));
  return heard;
}

}  // namespace nayvo::bake
