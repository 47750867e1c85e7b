/*
 * Builds the eating reactions that either voice can perform. Say sings the syllables at the given
 * speaker's pitch, and noise bursts and bloops are mixed on top at fixed times, so changing a
 * syllable's length means moving the effects that go with it.
 */
#include "bake/sound/reactions.h"

#include "bake/sound/instruments.h"

namespace nayvo::bake {
namespace {

// Three short bursts, at 0, 22 and 47 ms, break up the bite. They use `seed` and the two numbers
// after it.
Wave Crunch(unsigned seed) {
  Wave crunch;
  Mix(crunch, Burst(1500, 0.012, seed));
  Mix(crunch, Burst(3100, 0.008, seed + 1), 0.022, 0.7);
  Mix(crunch, Burst(2200, 0.014, seed + 2), 0.047, 0.5);
  return crunch;
}

}  // namespace

Wave Munch(const Speaker& speaker) {
  Wave sound = Say(speaker, {{"aam", 0.26, {3, 5, 1}, 0.1},
                             {"n@m", 0.17, {2, 3, 0}, 0.07, 0.7},
                             {"n@m", 0.17, {3, 4, 1}, 0.07, 0.7},
                             {"n@m", 0.19, {2, 4, 0}, 0.07, 0.7}});
  unsigned seed = 0;
  // The times fall inside the four syllables, which start at 0, 0.36, 0.6 and 0.84 seconds.
  // Stepping by 3 gives each crunch noise seeds of its own.
  for (double bite : {0.2, 0.48, 0.72, 0.97}) Mix(sound, Crunch(seed += 3), bite, 1.1);
  // The gulp follows the last chew, which ends at 1.03 seconds. One bloop falls and a second,
  // overlapping it, rises; both scale with the speaker's pitch.
  Mix(sound, Bloop(speaker.hertz * 2.2, speaker.hertz * 0.8, 0.16), 1.2, 1.4);
  Mix(sound, Bloop(speaker.hertz, speaker.hertz * 2.6, 0.14), 1.29, 1.1);
  return sound;
}

Wave Bleh(const Speaker& speaker) {
  return Say(speaker, {{"m", 0.16, {1, 4}, 0.14, 0.7},
                       {.mouth = "mleee@@", .seconds = 0.7, .tune = {3, 4, -1, -5}, .breath = 0.2, .growl = 0.65}});
}

Wave Eww(const Speaker& speaker) {
  return Say(speaker, {{.mouth = "@", .seconds = 0.2, .tune = {2, -3}, .pause = 0.16, .breath = 0.25, .growl = 0.6},
                       {.mouth = "iiiuu", .seconds = 0.75, .tune = {3, 8, 5, -3}, .quiver = 0.5, .growl = 0.25}});
}

Wave TooSpicy(const Speaker& speaker) {
  std::vector<Syllable> cries = {{.mouth = "haaa", .seconds = 0.5, .tune = {3, 11, 13}, .pause = 0.08, .quiver = 0.5}};
  for (int pant = 0; pant < 6; ++pant) {
    const double pitch = pant % 2 == 0 ? 8 : 5;
    cries.push_back({pant % 2 == 0 ? "ha" : "hu", 0.14, {pitch, pitch - 2}, 0.045, 0.9, 0.55});
  }
  Wave sound = Say(speaker, cries);
  // The steam starts just before the yelp ends at 0.5 seconds and fades beneath the panting.
  Mix(sound, Burst(5200, 0.22), 0.45, 0.25);
  return sound;
}

}  // namespace nayvo::bake
