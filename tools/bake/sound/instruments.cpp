/*
 * Turns note names into frequencies and synthesizes single notes and percussive sounds, sample by
 * sample. The struck and plucked instruments sum decaying partials through Ring, which depends on
 * time alone. Whistle, Horn, Burst and Bloop instead carry an oscillator or noise filter from
 * sample to sample, so their functions must run once per sample, in order. Envelopes shape the
 * result, and callers set the final level when they mix.
 */
#include "bake/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "bake/sound/noise.h"
#include "bake/sound/oscillator.h"

namespace nayvo::bake {
namespace {

// Partials above this many hertz are left out: a Glockenspiel at 3000 Hz loses its 5.4 partial,
// which would lie at 16200 Hz.
constexpr double kHighestPartial = 14000;
constexpr double kDecaysToSilence = 6;

/// One way in which a struck or plucked thing rings.
struct Partial {
  double ratio;
  double level;
  double decay;
};

double Ring(double hertz, double time, double attack, std::initializer_list<Partial> partials) {
  double sum = 0;
  for (const auto& [ratio, level, decay] : partials) {
    if (hertz * ratio > kHighestPartial) continue;
    sum += level * Struck(time, attack, decay) * std::sin(kTurn * hertz * ratio * time);
  }
  return sum;
}

/// A pitch factor for a vibrato that sets in once the note has settled.
double Vibrato(double time, double semitones) {
  // The depth grows over the first 0.35 seconds. Working in semitones keeps the swing musically
  // even at any pitch: 0.22 semitones is a factor of about 1.013 at most.
  return std::exp2(semitones / 12 * std::min(1.0, time / 0.35) * std::sin(kTurn * 5.6 * time));
}

}  // namespace

double Hertz(std::string_view note) {
  // A letter's index is its semitone within the octave, and the blanks stand for the sharps: C is
  // 0, E is 4, F is 5 and B is 11.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const bool sharp = note.size() == 3 && note[1] == '#';
  // The length is tested first, so an empty name throws before its first character is read. Flats
  // fail here too, because "Bb4" has three characters but no '#'.
  if (note.size() != (sharp ? 3 : 2) || kScale.find(note[0]) == kScale.npos) {
    throw std::invalid_argument("not a note: " + std::string(note));
  }
  // "G#5" gives 5 * 12 + 7 + 1 = 68, which is 11 semitones above A4 at 57, so about 831 Hz.
  const int semitone = (note.back() - '0') * 12 + static_cast<int>(kScale.find(note[0])) + sharp;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

Wave Marimba(double hertz) {
  return Synthesize(1.1, [=](double time) {
    return Ring(hertz, time, 0.002, {{1, 0.8, 0.2}, {2, 0.07, 0.1}, {4, 0.22, 0.05}, {9.2, 0.06, 0.015}});
  });
}

Wave Glockenspiel(double hertz) {
  return Synthesize(1.6, [=](double time) {
    return Ring(hertz, time, 0.001, {{1, 0.75, 0.3}, {2.76, 0.18, 0.12}, {5.4, 0.07, 0.04}});
  });
}

Wave Ukulele(double hertz, double seconds) {
  return Synthesize(seconds, [=](double time) {
    const double string = Ring(hertz, time, 0.003,
                               {{1, 0.5, 0.35},
                                {2, 0.34, 0.22},
                                {3, 0.2, 0.15},
                                {4, 0.1, 0.1},
                                {5, 0.04, 0.07},
                                {6.01, 0.07, 0.05},
                                {7.02, 0.06, 0.04},
                                {9.04, 0.03, 0.025}});
    return string * Held(time, seconds, 0.001, 0.06);
  });
}

Wave Bass(double hertz, double seconds) {
  return Synthesize(seconds, [=](double time) {
    // The overtones carry the line on a small speaker that cannot play the root.
    const double string = Ring(hertz, time, 0.006, {{1, 0.6, 0.5}, {2, 0.38, 0.3}, {3, 0.17, 0.16}, {4, 0.08, 0.09}});
    return string * Held(time, seconds, 0.001, 0.07);
  });
}

Wave Whistle(double hertz, double seconds) {
  Oscillator tone;
  Noise breath;
  return Synthesize(seconds, [&](double time) {
    // Each note starts 3.5% flat, about 0.6 of a semitone, and slides up to pitch within roughly a
    // tenth of a second.
    const double scoop = 1 - 0.035 * std::exp(-time / 0.03);
    const double phase = tone.Advance(hertz * scoop * Vibrato(time, 0.22));
    const double sound = std::sin(phase) + 0.08 * std::sin(2 * phase) + 0.04 * std::sin(3 * phase);
    return (0.8 * sound + 0.025 * breath.Band(hertz * 2, 3)) * Held(time, seconds, 0.03, 0.07);
  });
}

Wave Horn(double hertz, double seconds, double droop) {
  constexpr int kHarmonics = 14;
  Oscillator tone;
  return Synthesize(seconds, [&](double time) {
    const double progress = time / seconds;
    // Squaring the progress makes the sag start gently: halfway through, only a quarter of `droop`
    // has been applied.
    const double phase = tone.Advance(hertz * Vibrato(time, 0.35) * std::exp2(-droop * progress * progress / 12));
    // This is the "wah". As brightness rises from 1.2 towards 4.7, the fifth harmonic's
    // exponential factor grows from about 0.016 to 0.35, and it shrinks again as the horn closes.
    const double brightness = 1.2 + 3.5 * Held(time, seconds, 0.11, seconds * 0.6);
    double sum = 0;
    for (int n = 1; n <= kHarmonics; ++n) sum += std::sin(n * phase) * std::exp(-n / brightness) / std::sqrt(n);
    return 0.7 * sum * Held(time, seconds, 0.02, 0.06);
  });
}

Wave Kick() { return Bloop(150, 52, 0.25); }

Wave Burst(double hertz, double decay, unsigned seed) {
  Noise noise(seed);
  return Synthesize(decay * kDecaysToSilence + 0.01,
                    [&](double time) { return 0.7 * noise.Band(hertz, 1.6) * Struck(time, decay / 8, decay); });
}

Wave Bloop(double fromHertz, double toHertz, double seconds) {
  const double decay = seconds / kDecaysToSilence;
  Oscillator tone;
  return Synthesize(seconds, [&](double time) {
    // The pitch starts at `fromHertz` and closes in on `toHertz` exponentially. In a Kick it falls
    // from 150 Hz to about 88 Hz after one decay of 0.042 seconds.
    return tone.Sine(std::lerp(toHertz, fromHertz, std::exp(-time / decay))) * Struck(time, 0.002, decay * 1.3);
  });
}

}  // namespace nayvo::bake
