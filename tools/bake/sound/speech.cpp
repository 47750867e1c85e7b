#include "bake/sound/speech.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <stdexcept>

#include "bake/sound/noise.h"
#include "bake/sound/oscillator.h"
#include "bake/sound/room.h"

namespace nayvo::bake {
namespace {

constexpr double kHighestHarmonic = 6500;
constexpr double kPuffSeconds = 0.06;
constexpr double kQuiverHertz = 7;
constexpr double kGrowlHertz = 34;
/// Wider than a real mouth's, so that a high voice does not whistle as it slides across them.
constexpr std::array<double, 4> kBandwidths = {130, 150, 220, 300};

struct Mouth {
  std::array<double, 4> formants;
  /// 1 for a vowel, near 0 for a hum, which is softer and duller.
  double openness;
};

Mouth MouthOf(char shape) {
  switch (shape) {
    case 'a': return {{760, 1250, 2550, 3500}, 1};
    case 'e': return {{540, 1820, 2520, 3500}, 1};
    case 'i': return {{310, 2200, 2900, 3600}, 0.8};
    case 'o': return {{490, 860, 2500, 3400}, 0.95};
    case 'u': return {{330, 760, 2300, 3400}, 0.7};
    case '@': return {{600, 1200, 2450, 3450}, 0.9};
    case 'm': return {{260, 1050, 2300, 3300}, 0.05};
    case 'n': return {{270, 1550, 2550, 3400}, 0.1};
    case 'l': return {{360, 1250, 2750, 3500}, 0.4};
    default: throw std::invalid_argument(std::string("no mouth shape '") + shape + "'");
  }
}

/// The value at `progress` (0 to 1) of a smooth glide through evenly spaced points.
template <typename ValueAt>
double Glide(std::size_t points, double progress, ValueAt valueAt) {
  const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points - 1);
  const auto index = static_cast<std::size_t>(position);
  const double part = position - static_cast<double>(index);
  return std::lerp(valueAt(index), valueAt(std::min(index + 1, points - 1)), part * part * (3 - 2 * part));
}

Mouth MouthAt(std::string_view shapes, double progress, const Speaker& speaker) {
  Mouth mouth{};
  for (std::size_t f = 0; f < mouth.formants.size(); ++f) {
    const auto formant = [&](std::size_t i) { return MouthOf(shapes[i]).formants[f]; };
    mouth.formants[f] = speaker.formantScale * Glide(shapes.size(), progress, formant);
  }
  mouth.openness = Glide(shapes.size(), progress, [&](std::size_t i) { return MouthOf(shapes[i]).openness; });
  return mouth;
}

/// The lift that a throat's endless higher resonances give to the range of the four that are modelled. Without it the
/// voice sounds as if it came through a pillow.
double Presence(double hertz) { return FromDecibels(std::min(30.0, 0.5 * std::pow(hertz / 550, 2))); }

/// How the throat and mouth pass one frequency: its gain and its shift of phase.
std::complex<double> Resonance(const Mouth& mouth, double hertz) {
  const double dullFrom = std::lerp(350.0, 5000.0, mouth.openness * mouth.openness);
  std::complex<double> response = Presence(hertz) / std::hypot(1.0, hertz / dullFrom);
  for (std::size_t f = 0; f < mouth.formants.size(); ++f) {
    const double squared = mouth.formants[f] * mouth.formants[f];
    response *= squared / std::complex<double>(squared - hertz * hertz, hertz * kBandwidths[f]);
  }
  return response;
}

/// One sample of the voiced sound, at the same power whatever the pitch and the mouth.
double Voiced(const Mouth& mouth, double hertz, double phase) {
  double sum = 0;
  double power = 0;
  for (int n = 1; n * hertz < kHighestHarmonic; ++n) {
    const double fadeNearTop = std::min(1.0, (kHighestHarmonic - n * hertz) / 1000);
    const std::complex<double> harmonic = Resonance(mouth, n * hertz) * fadeNearTop / std::pow(n, 1.1);
    sum += (harmonic * std::polar(1.0, n * phase)).imag();
    power += std::norm(harmonic);
  }
  return sum / std::sqrt(power);
}

/// A slow, uneven drift between -1 and 1. No living voice holds a pitch exactly.
double Waver(double time, unsigned seed) {
  return (std::sin(kTurn * 11.3 * time + seed) + std::sin(kTurn * 17.9 * time + 2 * seed) +
          std::sin(kTurn * 29.1 * time)) /
         3;
}

Wave Sing(const Speaker& speaker, const Syllable& syllable, unsigned seed) {
  const bool puffed = syllable.mouth.starts_with('h');
  const std::string_view shapes = std::string_view(syllable.mouth).substr(puffed ? 1 : 0);
  const double puff = puffed ? std::min(kPuffSeconds, syllable.seconds * 0.3) : 0;
  Oscillator cords;
  Noise lowAir(seed), highAir(seed + 100);
  return Synthesize(syllable.seconds, [&](double time) {
    const double progress = time / syllable.seconds;
    const Mouth mouth = MouthAt(shapes, progress, speaker);
    const double tremble = std::sin(kTurn * kQuiverHertz * time);
    const double tune = Glide(syllable.tune.size(), progress, [&](std::size_t i) { return syllable.tune[i]; });
    const double semitones = tune + syllable.quiver * tremble + (0.15 + syllable.growl) * Waver(time, seed);
    const double hertz = speaker.hertz * std::exp2(semitones / 12);
    const double phase = cords.Advance(hertz);

    const double voicing = (1 - syllable.breath) * Held(time - puff * 0.7, syllable.seconds, 0.025, 0.01);
    const double rasp = 1 - syllable.growl * (0.5 + 0.5 * std::sin(kTurn * kGrowlHertz * time));
    const double air = 0.6 * lowAir.Band(mouth.formants[0], 5) + 0.45 * highAir.Band(mouth.formants[1], 7);
    const double airLevel = std::max(syllable.breath, 0.45 * (1 - voicing) * puffed) * mouth.openness;
    const double level =
        std::lerp(0.55, 1.0, mouth.openness) * (1 - 0.25 * progress) * (1 + 0.15 * syllable.quiver * tremble);
    const double edges = Held(time, syllable.seconds, 0.018, std::min(0.14, syllable.seconds * 0.4));
    return (Voiced(mouth, hertz, phase) * voicing * rasp + air * airLevel) * level * edges;
  });
}

}  // namespace

Wave Say(const Speaker& speaker, const std::vector<Syllable>& syllables) {
  Wave phrase;
  double time = 0;
  unsigned seed = 0;
  for (const Syllable& syllable : syllables) {
    Mix(phrase, Sing(speaker, syllable, ++seed), time, syllable.level);
    time += syllable.seconds + syllable.pause;
  }
  return InRoom(phrase, 0.08);
}

}  // namespace nayvo::bake
