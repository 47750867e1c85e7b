/*
 * Makes repeatable random numbers from a 64-bit state, and holds the shared stream, seeded from
 * the device on first use.
 */
#include "engine/time/random.h"

#include <random>

namespace nayvo {

uint64_t RandomStream::Next() {  // SplitMix64
  uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

// 24 bits fit a float exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Worked out in 64 bits, since max - min can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

RandomStream& Random::Stream() {
  static RandomStream stream(uint64_t{std::random_device()()} << 32 | std::random_device()());
  return stream;
}

}  // namespace nayvo
