#pragma once

#include <functional>
#include <numbers>
#include <vector>

namespace nayvo::bake {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// One channel of sound at `kSampleRate`, with full scale at 1.
using Wave = std::vector<float>;

int SampleCount(double seconds);
double FromDecibels(double decibels);

/// Calls `sampleAt` with the time of each sample, in order. The end is faded so that the wave never stops on a click.
Wave Synthesize(double seconds, const std::function<double(double time)>& sampleAt);

/// Adds `part` to `mix` from `atSeconds` on, lengthening the mix if need be.
void Mix(Wave& mix, const Wave& part, double atSeconds = 0, double gain = 1);

void Amplify(Wave& wave, double gain);
void FadeEnds(Wave& wave, double inSeconds, double outSeconds);
double Peak(const Wave& wave);

/// The RMS level of the loudest fifth of a second, which is about how loud a short sound seems.
double Loudness(const Wave& wave);

/// The level of something struck: up within `attack` seconds, then down to about a third every `decay` seconds.
double Struck(double time, double attack, double decay);

/// The level of something held for `seconds`, with soft edges inside that time.
double Held(double time, double seconds, double attack, double release);

}  // namespace nayvo::bake
