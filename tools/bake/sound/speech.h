#pragma once

#include <string>
#include <vector>

#include "bake/sound/wave.h"

namespace nayvo::bake {

struct Speaker {
  /// The pitch of a calm voice.
  double hertz;
  /// How much higher the mouth resonates than a large man's.
  double formantScale;
};

/// One breath of a wordless voice.
struct Syllable {
  /// The shapes that the mouth glides through, evenly spaced: the vowels "a", "e", "i", "o", "u", the lazy "@" (as in
  /// "uh") and the closed "m", "n", "l". "iei" sounds like "yay" and "uau" like "wow". A leading "h" is a puff of air.
  std::string mouth;
  double seconds;
  /// The tune, as evenly spaced semitones above the speaker's calm pitch.
  std::vector<double> tune;
  /// The silence that follows.
  double pause = 0.03;
  double level = 1;
  /// From 0 for a clear voice to 1 for a whisper.
  double breath = 0.06;
  /// The depth of a tremble, in semitones.
  double quiver = 0.12;
  /// From 0 to 1: a rasp in the throat.
  double growl = 0;
};

/// Sings the syllables one after another, in a small room.
Wave Say(const Speaker& speaker, const std::vector<Syllable>& syllables);

}  // namespace nayvo::bake
