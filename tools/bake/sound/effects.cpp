#include <cmath>
#include <initializer_list>

#include "bake/frame/recipe.h"
#include "bake/sound/instruments.h"
#include "bake/sound/noise.h"
#include "bake/sound/room.h"
#include "bake/sound/save_sound.h"

namespace nayvo::bake {
namespace {

/// Notes struck one after another, `step` seconds apart.
Wave Run(Wave (*instrument)(double), std::initializer_list<const char*> notes, double step) {
  Wave run;
  int index = 0;
  for (const char* note : notes) Mix(run, instrument(Hertz(note)), step * index++);
  return run;
}

Wave Button() {
  Wave sound = Bloop(420, 880, 0.14);
  Mix(sound, Burst(2600, 0.002), 0, 0.25);
  return sound;
}

/// A run up the scale into a held chord, with sparkles on top.
Wave Win() {
  constexpr double kChordAt = 0.52;
  Wave sound = Run(Marimba, {"G4", "C5", "E5", "G5", "E5"}, 0.1);
  for (const char* note : {"C4", "G4", "E5", "G5"}) Mix(sound, Horn(Hertz(note), 0.85), kChordAt, 0.3);
  Mix(sound, Marimba(Hertz("C6")), kChordAt);
  Mix(sound, Bass(Hertz("C3"), 0.9), kChordAt, 0.6);
  Mix(sound, Burst(7500, 0.2), kChordAt, 0.12);
  Mix(sound, Run(Glockenspiel, {"C6", "E6", "G6", "C7", "E7", "G7"}, 0.075), kChordAt + 0.15, 0.3);
  return InRoom(sound, 0.25);
}

/// A horn that steps down and sags: more a shrug than a scolding.
Wave Fail() {
  Wave sound;
  Mix(sound, Horn(Hertz("G4"), 0.25));
  Mix(sound, Horn(Hertz("E4"), 0.25), 0.28);
  Mix(sound, Horn(Hertz("D#4"), 0.8, 2), 0.56);
  Mix(sound, Bloop(260, 90, 0.3), 1.36, 0.9);
  return InRoom(sound, 0.15);
}

Wave Chime() { return InRoom(Run(Glockenspiel, {"G5", "D6", "G6"}, 0.07), 0.3); }

/// The board slides up, and the china on it clinks.
Wave Plate() {
  constexpr double kSlide = 0.3;
  Noise air;
  Wave sound = Synthesize(kSlide, [&](double time) {
    return 0.3 * air.Band(500 + 1700 * time / kSlide, 2.5) * Held(time, kSlide, 0.2, 0.09);
  });
  const Wave clink = Synthesize(0.5, [](double time) {
    const auto ring = [=](double hertz, double decay) {
      return std::sin(kTurn * hertz * time) * Struck(time, 0.001, decay);
    };
    return 0.35 * ring(1870, 0.07) + 0.25 * ring(2930, 0.05) + 0.15 * ring(4710, 0.03);
  });
  Mix(sound, Bloop(260, 150, 0.15), kSlide - 0.02, 0.7);
  Mix(sound, clink, kSlide - 0.02);
  Mix(sound, clink, kSlide + 0.06, 0.35);
  return InRoom(sound, 0.12);
}

/// A toothpick scratching to and fro, grain by grain.
Wave Scratch() {
  constexpr int kStrokes = 4;
  constexpr int kGrains = 14;
  Noise chance;
  Wave sound;
  unsigned seed = 0;
  for (int stroke = 0; stroke < kStrokes; ++stroke) {
    for (int grain = 0; grain < kGrains; ++grain) {
      const double along = (grain + 0.5 + 0.4 * chance.White()) / kGrains;
      const double hertz = (stroke % 2 == 0 ? 2700 : 3500) + 500 * chance.White();
      Mix(sound, Burst(hertz, 0.004, ++seed), 0.15 * stroke + 0.11 * along, std::sin(std::numbers::pi * along));
    }
  }
  return sound;
}

/// A shard of sugar snaps off and skitters away.
Wave Snap() {
  Wave sound = Burst(2300, 0.012);
  Mix(sound, Bloop(1300, 620, 0.09), 0, 0.7);
  Mix(sound, Burst(4200, 0.006, 2), 0.03, 0.6);
  Mix(sound, Bloop(3300, 3100, 0.09), 0.1, 0.25);
  Mix(sound, Bloop(3900, 3700, 0.07), 0.17, 0.14);
  return InRoom(sound, 0.12);
}

Wave Pop(double hertz) {
  Wave sound = Bloop(hertz, hertz * 3, 0.11);
  Mix(sound, Burst(hertz * 5, 0.003), 0, 0.5);
  return InRoom(sound, 0.06);
}

// The sounds that come many times a second are kept softer.
const Recipe kEffects("Audio/effects", [](Output& out) {
  SaveSound(out, "button", Button(), -5);
  SaveSound(out, "win", Win(), 1);
  SaveSound(out, "fail", Fail());
  SaveSound(out, "light", Chime(), -3);
  SaveSound(out, "platet", Plate(), -4);
  SaveSound(out, "cut", Scratch(), -6);
  SaveSound(out, "separate", Snap(), -4);
  SaveSound(out, "bubble01", Pop(330), -4);
  SaveSound(out, "bubble02", Pop(415), -4);
  SaveSound(out, "bubble03", Pop(520), -4);
});

}  // namespace
}  // namespace nayvo::bake
