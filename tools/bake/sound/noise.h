#pragma once

#include <cstdint>
#include <random>

namespace nayvo::bake {

/// White noise that is the same at every bake, with a filter to colour it.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1) : generator_(seed) {}

  /// The next sample, between -1 and 1.
  double White();

  /// The next sample of a band around `hertz`, at much the same level for any band. `sharpness` is the filter's Q.
  double Band(double hertz, double sharpness);

 private:
  std::mt19937 generator_;
  double low_ = 0;
  double band_ = 0;
  double softened_ = 0;
};

}  // namespace nayvo::bake
