/*
 * Makes, layers and measures mono sound held as float samples. Times come in seconds, and
 * SampleCount turns them into positions in the wave. Synthesize and Mix build a sound, Amplify and
 * FadeEnds reshape it in place, and Peak and Loudness only read it. The soft edges all come from
 * SoftStep.
 */
#include "bake/sound/wave.h"

#include <algorithm>
#include <cmath>

namespace nayvo::bake {
namespace {

constexpr double kClosingFade = 0.008;
constexpr double kLoudnessWindow = 0.2;

// Clamped to 0 before the edge and 1 after it, so callers can pass times well outside it.
double SoftStep(double progress) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0)); }

}  // namespace

int SampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

Wave Synthesize(double seconds, const std::function<double(double)>& sampleAt) {
  Wave wave(SampleCount(seconds));
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    wave[i] = static_cast<float>(sampleAt(time) * SoftStep((seconds - time) / kClosingFade));
  }
  return wave;
}

void Mix(Wave& mix, const Wave& part, double atSeconds, double gain) {
  // The index is unsigned, so `atSeconds` must not be negative.
  const std::size_t start = SampleCount(atSeconds);
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(part[i] * gain);
}

void Amplify(Wave& wave, double gain) {
  for (float& sample : wave) sample *= static_cast<float>(gain);
}

void FadeEnds(Wave& wave, double inSeconds, double outSeconds) {
  const double seconds = static_cast<double>(wave.size()) / kSampleRate;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    wave[i] *= static_cast<float>(Held(static_cast<double>(i) / kSampleRate, seconds, inSeconds, outSeconds));
  }
}

double Peak(const Wave& wave) {
  float peak = 0;
  for (float sample : wave) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Loudness(const Wave& wave) {
  const std::size_t window = SampleCount(kLoudnessWindow);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // A running sum: each new square enters as the one 8820 samples back leaves. The divisor is a
    // full window even for a shorter wave, so 0.05 seconds at a steady 1 gives 0.5.
    energy += wave[i] * wave[i];
    if (i >= window) energy -= wave[i - window] * wave[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

// The decay counts from time 0 and not from the end of the attack, so a slow attack peaks below 1.
double Struck(double time, double attack, double decay) { return SoftStep(time / attack) * std::exp(-time / decay); }

double Held(double time, double seconds, double attack, double release) {
  return SoftStep(time / attack) * SoftStep((seconds - time) / release);
}

}  // namespace nayvo::bake
