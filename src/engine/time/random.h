#pragma once

#include <cstdint>
#include <iterator>

namespace nayvo {

/// A small generator whose numbers are the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  /// From 0 up to, but not including, 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From `min` up to, but not including, `max`; `min` when the range is empty.
  int Range(int min, int max);

 private:
  uint64_t state_;
};

/// The game's one source of chance. Decoration that runs only while drawing uses a RandomStream of its own.
class Random {
 public:
  static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
  static RandomStream& Stream();

  static float Value() { return Stream().Value(); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static int Range(int min, int max) { return Stream().Range(min, max); }

  /// A copy of one element of a list that is not empty.
  template <class List>
  static auto Pick(const List& list) {
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }
};

}  // namespace nayvo
