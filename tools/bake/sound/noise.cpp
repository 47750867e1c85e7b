#include "bake/sound/noise.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/wave.h"

namespace nayvo::bake {

double Noise::White() { return 2.0 * static_cast<double>(generator_()) / std::mt19937::max() - 1; }

// A trapezoidal state-variable filter, which stays stable while its centre sweeps.
double Noise::Band(double hertz, double sharpness) {
  const double tuning = std::tan(std::numbers::pi * hertz / kSampleRate);
  const double band = (band_ + tuning * (White() - low_)) / (1 + tuning * (tuning + 1 / sharpness));
  low_ += 2 * tuning * band;
  band_ = 2 * band - band_;
  // The filter's skirt falls slowly; without this every band would hiss.
  softened_ += std::min(1.0, 3 * tuning) * (band - softened_);
  return softened_ / std::sqrt(tuning * sharpness);
}

}  // namespace nayvo::bake
