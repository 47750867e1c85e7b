/*
 * Renders one voice's exclamations, laughter, screams, weeping and eating noises as short sounds.
 * Most recipes build a phrase from syllables, have Say sing it with kHer, and hand the wave to
 * SaveSound, which levels and writes it. Tunes are in semitones above the speaker's own pitch, and
 * the letters of a mouth string are shapes that the syllable glides through in equal steps.
 */
#include "bake/frame/recipe.h"
#include "bake/sound/reactions.h"
#include "bake/sound/save_sound.h"

namespace nayvo::bake {
namespace {

// A tune value of 0 sounds at 245 Hz and 12 at 490 Hz. The scale moves only the mouth's
// resonances: the first one of an 'a' goes from 760 to about 904 Hz.
constexpr Speaker kHer{.hertz = 245, .formantScale = 1.19};

Wave Giggle() {
  constexpr int kBeats = 7;
  std::vector<Syllable> giggle;
  for (int beat = 0; beat < kBeats; ++beat) {
    // The starting pitch sinks from 12 on the first beat to 5.4 on the seventh, about 490 Hz down
    // to 335 Hz.
    const double pitch = 12 - 1.1 * beat;
    const double seconds = beat == kBeats - 1 ? 0.24 : 0.115;
    giggle.push_back({"he", seconds, {pitch, pitch + 1, pitch - 2.5}, 0.04, 1 - 0.07 * beat, 0.22});
  }
  return Say(kHer, giggle);
}

// The tune rises one semitone and then drops five, while the quiver shakes both pitch and
// loudness. Callers lower `pitch` from sob to sob, so the weeping sinks as it goes on.
Syllable Sob(const char* mouth, double seconds, double pitch) {
  return {.mouth = mouth,
          .seconds = seconds,
          .tune = {pitch, pitch + 1, pitch - 4},
          .pause = 0.07,
          .breath = 0.18,
          .quiver = 0.8};
}

const Recipe kAnswers("Audio/her answers", [](Output& out) {
  SaveSound(out, "001_girl_yes", Say(kHer, {{"@", 0.14, {1, 1}}, {"haa", 0.32, {4, 8, 7}}}));
  SaveSound(out, "001_girl_no", Say(kHer, {{"n@@", 0.19, {4, 5}, 0.07}, {"@@", 0.28, {0, -1, -4}}}));
  // The lilt of "yes or no?"
  SaveSound(out, "002_girl_nayvo",
            Say(kHer, {{"iee", 0.27, {2, 4, 8}}, {"o", 0.13, {3, 2}, 0.01, 0.8}, {"noou", 0.42, {4, 0, 1, 7}}}));
});

const Recipe kJoy("Audio/her joy", [](Output& out) {
  SaveSound(out, "001_girl_yeah_1", Say(kHer, {{"ieeei", 0.62, {4, 11, 11, 7}}}));
  SaveSound(out, "001_girl_yeah_2", Say(kHer, {{"uu", 0.2, {3, 9}}, {"huuu", 0.48, {13, 14, 8}}}));
  SaveSound(out, "001_girl_yeah_3", Say(kHer, {{"uaaou", 0.7, {1, 9, 8, 2}}}));
  SaveSound(out, "001_girl_yeah_4", Say(kHer, {{"iaa", 0.2, {4, 7}}, {"huu", 0.44, {11, 13, 10}}}));
  SaveSound(out, "002_girl_yeah", Say(kHer, {{"a", 0.14, {5, 5}}, {"haa", 0.42, {9, 12, 7}}}));
  SaveSound(out, "001_girl_happy", Say(kHer, {{"m", 0.22, {2, 5}}, {"mm", 0.6, {6, 10, 7, 2}}}), -2);
  SaveSound(out, "002_girl_laugh", Giggle());
});

const Recipe kDismay("Audio/her dismay", [](Output& out) {
  // A brace list cannot mix named and positional fields, so a syllable that skips some fields to
  // reach the quiver or growl must name the ones it sets.
  SaveSound(out, "001_girl_scream_2",
            Say(kHer, {{.mouth = "iaaa", .seconds = 0.6, .tune = {7, 15, 14, 10}, .quiver = 0.5}}));
  SaveSound(
      out, "001_girl_scream_3",
      Say(kHer, {{"ou", 0.2, {7, 8}}, {.mouth = "nooou", .seconds = 0.66, .tune = {9, 10, 4, -1}, .quiver = 0.4}}));
  SaveSound(out, "001_girl_scream_4", Say(kHer, {{"he", 0.14, {6, 9}, 0.1, 0.7, 0.6}, {"eee", 0.55, {4, 6, 12, 15}}}));
  SaveSound(
      out, "002_girl_unhappy",
      Say(kHer, {{"h@m", 0.2, {7, 3}, 0.14}, {.mouth = "m@mm", .seconds = 0.5, .tune = {1, 2, -4}, .growl = 0.3}}), -1);
  SaveSound(out, "001_girl_weep",
            Say(kHer, {Sob("uuu", 0.55, 8), Sob("hu", 0.17, 7), Sob("hu", 0.17, 6), Sob("huuu", 0.55, 5)}), -1);
  SaveSound(out, "002_girl_weep",
            Say(kHer, {Sob("uaaaa", 0.8, 9), Sob("ha", 0.16, 8), Sob("ha", 0.16, 7), Sob("haa@", 0.6, 6)}), -1);
});

const Recipe kTable("Audio/her table manners", [](Output& out) {
  SaveSound(out, "001_girl_eat", Munch(kHer));
  SaveSound(out, "001_girl_vomit_1", Bleh(kHer));
  SaveSound(out, "001_girl_vomit_2", Eww(kHer));
  SaveSound(out, "001_girl_pepper", TooSpicy(kHer));
});

}  // namespace
}  // namespace nayvo::bake
