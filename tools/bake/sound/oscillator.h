#pragma once

#include <cmath>

#include "bake/sound/wave.h"

namespace nayvo::bake {

/// Keeps the phase of a tone whose pitch may change from one sample to the next.
class Oscillator {
 public:
  /// Moves on by one sample and gives the phase in radians.
  double Advance(double hertz) {
    phase_ += kTurn * hertz / kSampleRate;
    return phase_;
  }

  double Sine(double hertz) { return std::sin(Advance(hertz)); }

 private:
  double phase_ = 0;
};

}  // namespace nayvo::bake
