#pragma once

#include <vector>

namespace nayvo {

/// A value over time: a cubic through keys, level before the first and after the last.
/// In JSON it is a list of [time, value] (straight lines) or [time, value, slope in, slope out].
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slopeIn = 0;
    float slopeOut = 0;
  };

  /// In order of time. With none the curve is 0 everywhere.
  std::vector<Key> keys;

  /// Straight lines through the keys' times and values.
  static Curve Linear(std::vector<Key> keys);

  float Evaluate(float time) const;
};

}  // namespace nayvo
