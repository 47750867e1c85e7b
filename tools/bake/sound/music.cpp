/*
 * Composes the background loop from a table of bars and renders it in stereo. For each bar the
 * recipe adds melody, strummed chords, bass and percussion to one shared Stage, with a running
 * step count placing them in time. TimeOf turns steps into swung seconds for all the parts, which
 * keeps them together. Both channels then get room echo, and SaveLoop folds whatever outlasts the
 * loop back onto its start.
 */
#include <array>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>

#include "bake/frame/recipe.h"
#include "bake/sound/instruments.h"
#include "bake/sound/room.h"
#include "bake/sound/save_sound.h"

namespace nayvo::bake {
namespace {

constexpr double kBeatSeconds = 60.0 / 116;
constexpr int kStepsPerBar = 8;
/// How far into a beat its second half falls; 0.5 would be straight.
constexpr double kSwing = 0.6;
/// The loop starts just ahead of the first beat, so that the seam lies in a quiet spot.
constexpr double kLeadInSeconds = 0.03;

// Down strokes sound `strings` from first to last and up strokes from last to first, so the order
// matters. The names must be ones that Hertz accepts.
struct Chord {
  const char* root;
  const char* fifth;
  std::array<const char*, 4> strings;
};

constexpr Chord kC{"C3", "G2", {"G4", "C4", "E4", "C5"}};
constexpr Chord kDm{"D3", "A2", {"A4", "D4", "F4", "A4"}};
constexpr Chord kEm{"E2", "B2", {"G4", "E4", "G4", "B4"}};
constexpr Chord kE7{"E2", "B2", {"G#4", "D4", "E4", "B4"}};
constexpr Chord kF{"F2", "C3", {"A4", "C4", "F4", "A4"}};
constexpr Chord kFm{"F2", "C3", {"G#4", "C4", "F4", "C5"}};
constexpr Chord kG{"G2", "D3", {"G4", "D4", "G4", "B4"}};
constexpr Chord kAm{"A2", "E2", {"A4", "C4", "E4", "A4"}};

enum class Lead { kMarimba, kMarimbaAndBells, kWhistle };
using enum Lead;

struct Bar {
  Lead lead;
  Chord chord;
  /// Eight half-beats: a note, "-" to hold it or "." to rest.
  const char* melody;
};

// A melody needs eight entries separated by blanks. With fewer, `at` throws during the bake;
// entries after the eighth are not played. A note cannot be held across a bar line, as a leading
// "-" starts nothing.
constexpr Bar kScore[] = {
    // The tune asks a question,
    {kMarimba, kC, "E5 . G5 E5 . C5 D5 E5"},
    {kMarimba, kAm, "A5 - . E5 - . C5 ."},
    {kMarimba, kDm, "D5 . F5 D5 . A4 C5 D5"},
    {kMarimba, kG, "G5 - . D5 - . . ."},
    {kMarimba, kC, "E5 . G5 E5 . C5 D5 E5"},
    {kMarimba, kE7, "G#5 - . B5 - . G#5 ."},
    {kMarimba, kF, "A5 . F5 A5 . C6 A5 F5"},
    {kMarimba, kG, "G5 - . . . D5 F5 D5"},
    // answers it,
    {kMarimbaAndBells, kC, "E5 . G5 E5 . C5 D5 E5"},
    {kMarimbaAndBells, kAm, "A5 - . E5 - . C5 ."},
    {kMarimbaAndBells, kF, "F5 . A5 F5 . C5 D5 F5"},
    {kMarimbaAndBells, kFm, "G#5 - . F5 - . D5 ."},
    {kMarimbaAndBells, kC, "E5 . G5 . C6 - G5 E5"},
    {kMarimbaAndBells, kDm, "F5 . A5 F5 . D5 E5 F5"},
    {kMarimbaAndBells, kG, "G5 . B4 D5 . F5 E5 D5"},
    {kMarimbaAndBells, kC, "C5 - - . . . . ."},
    // and strolls off whistling.
    {kWhistle, kF, "A5 - - - G5 - F5 -"},
    {kWhistle, kG, "G5 - - - D5 - G5 -"},
    {kWhistle, kEm, "B5 - - - G5 - E5 G5"},
    {kWhistle, kAm, "A5 - - - - - . ."},
    {kWhistle, kDm, "F5 - - A5 - - D6 -"},
    {kWhistle, kEm, "B5 - - G5 - - E5 -"},
    {kWhistle, kF, "F5 - A5 - C6 - A5 -"},
    {kWhistle, kG, "B5 - - - . G5 F5 D5"},
};

double TimeOf(int step) { return kLeadInSeconds + kBeatSeconds * (step / 2 + (step % 2) * kSwing); }

struct Stage {
  Wave left;
  Wave right;

  /// `pan` runs from -1 (left) to 1 (right).
  void Play(const Wave& note, double time, double gain, double pan = 0) {
    // The squares of the two gains always add up to twice `gain` squared, so panning keeps the
    // power steady. A pan of 0.55 gives factors of about 0.67 and 1.24. Beyond -1 or 1 a root
    // would be of a negative number.
    Mix(left, note, time, gain * std::sqrt(1 - pan));
    Mix(right, note, time, gain * std::sqrt(1 + pan));
  }
};

void PlayMelody(Stage& stage, const Bar& bar, int firstStep) {
  std::istringstream text(bar.melody);
  const std::vector<std::string> steps(std::istream_iterator<std::string>(text), {});
  for (int step = 0; step < kStepsPerBar; ++step) {
    if (steps.at(step) == "-" || steps[step] == ".") continue;
    // For "A5 - . E5" the first note ends at step 2. Only the whistle uses this length; the
    // marimba and bells ring for their own fixed time, so for them "-" and "." sound alike.
    int end = step + 1;
    while (end < kStepsPerBar && steps.at(end) == "-") ++end;
    const double hertz = Hertz(steps[step]);
    const double time = TimeOf(firstStep + step);
    if (bar.lead == kWhistle) {
      stage.Play(Whistle(hertz, TimeOf(firstStep + end) - time), time, 0.3, 0.1);
    } else {
      stage.Play(Marimba(hertz), time, step % 2 == 0 ? 0.72 : 0.6, 0.15);
    }
    if (bar.lead == kMarimbaAndBells) stage.Play(Glockenspiel(hertz * 2), time, 0.11, 0.55);
  }
}

/// Down strokes on the beat and lighter up strokes off it.
void Strum(Stage& stage, const Chord& chord, int firstStep) {
  // The closing kStepsPerBar is not a stroke; it gives the last one its end. No stroke falls on
  // step 4, so the up stroke at step 3 rings until step 5.
  constexpr int kStrokes[] = {0, 2, 3, 5, 6, 7, kStepsPerBar};
  constexpr double kStringGap = 0.009;
  for (std::size_t stroke = 0; stroke + 1 < std::size(kStrokes); ++stroke) {
    const bool down = kStrokes[stroke] % 2 == 0;
    const double time = TimeOf(firstStep + kStrokes[stroke]);
    const double seconds = TimeOf(firstStep + kStrokes[stroke + 1]) - time;
    for (int i = 0; i < 4; ++i) {
      const double hertz = Hertz(chord.strings[down ? i : 3 - i]);
      // The strings start 9 ms apart, so the fourth sounds 27 ms after the first, which makes a
      // strum rather than a block chord.
      stage.Play(Ukulele(hertz, seconds), time + i * kStringGap, down ? 0.125 : 0.085, -0.45);
    }
  }
}

void PlayRhythm(Stage& stage, const Bar& bar, int firstStep) {
  const auto at = [=](int step) { return TimeOf(firstStep + step); };
  // The four bass lengths each stop short of the next entry. This one ends at 1.3 beats, and the
  // next begins at 1.6.
  stage.Play(Bass(Hertz(bar.chord.root), kBeatSeconds * 1.3), at(0), 0.46);
  stage.Play(Bass(Hertz(bar.chord.root), kBeatSeconds * 0.35), at(3), 0.3);
  stage.Play(Bass(Hertz(bar.chord.fifth), kBeatSeconds * 0.9), at(4), 0.42);
  stage.Play(Bass(Hertz(bar.chord.root), kBeatSeconds * 0.7), at(6), 0.34);
  for (int step = 0; step < kStepsPerBar; ++step) {
    // A seed that changes with the step keeps successive shaker hits from being identical, yet
    // repeats at every bake.
    const unsigned seed = firstStep + step + 1;
    stage.Play(Burst(8000, 0.022, seed), at(step), step % 2 == 0 ? 0.045 : 0.07, 0.4);
    if (step % 4 == 0) stage.Play(Kick(), at(step), 0.3);
    // Snaps fall on beats two and four, between the kicks on one and three, and are softer under
    // the whistle.
    if (step % 4 == 2) stage.Play(Burst(1900, 0.016, seed), at(step), bar.lead == kWhistle ? 0.12 : 0.2, -0.15);
  }
}

const Recipe kMusic("Audio/bg", [](Output& out) {
  Stage stage;
  int step = 0;
  for (const Bar& bar : kScore) {
    PlayMelody(stage, bar, step);
    Strum(stage, bar.chord, step);
    PlayRhythm(stage, bar, step);
    step += kStepsPerBar;
  }
  // Subtracting TimeOf(0) takes the lead-in out of the length. The 24 bars make 96 beats, about
  // 49.66 seconds, so the loop repeats exactly on the beat.
  SaveLoop(out, "bg", InRoom(stage.left, 0.16, 0), InRoom(stage.right, 0.16, 1), TimeOf(step) - TimeOf(0));
});

}  // namespace
}  // namespace nayvo::bake
