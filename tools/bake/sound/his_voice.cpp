/*
 * Renders the lower of the two voices: answers, cheers, screams and eating noises. Each recipe
 * passes kHim either to Say with its own syllables or to a shared reaction, then gives the result
 * to SaveSound for levelling and writing.
 */
#include "bake/frame/recipe.h"
#include "bake/sound/reactions.h"
#include "bake/sound/save_sound.h"

namespace nayvo::bake {
namespace {

// With 132 Hz as tune value 0, the 16 in "001_boy_yeah_2" peaks near 333 Hz.
constexpr Speaker kHim{.hertz = 132, .formantScale = 1.02};

const Recipe kAnswers("Audio/his answers", [](Output& out) {
  SaveSound(out, "002_boy_yes", Say(kHim, {{"m", 0.15, {0, 0}}, {"h@m", 0.32, {3, 7, 7}}}));
  SaveSound(out, "002_boy_no", Say(kHim, {{"@", 0.17, {4, 5}, 0.08}, {"@@", 0.28, {0, -1, -4}}}));
  // The lilt of "yes or no?"
  SaveSound(out, "001_boy_nayvo",
            Say(kHim, {{"iee", 0.3, {1, 4, 7}}, {"o", 0.14, {2, 1}, 0.01, 0.8}, {"noou", 0.45, {3, -1, 0, 6}}}));
});

const Recipe kJoy("Audio/his joy", [](Output& out) {
  SaveSound(out, "001_boy_yeah_1", Say(kHim, {{"ieeaa", 0.62, {3, 10, 9, 4}}}));
  SaveSound(out, "001_boy_yeah_2", Say(kHim, {{"uu", 0.2, {4, 11}}, {"huuu", 0.5, {15, 16, 9}}}));
  SaveSound(out, "001_boy_yeah_3", Say(kHim, {{"ou", 0.22, {4, 5}}, {"ieea", 0.55, {5, 10, 7, 1}}}));
  SaveSound(out, "001_boy_yeah_4", Say(kHim, {{"ha", 0.15, {9, 8}}, {"ha", 0.15, {8, 6}}, {"haa", 0.36, {10, 11, 4}}}));
});

const Recipe kDismay("Audio/his dismay", [](Output& out) {
  // A growl of 0.2 dips the voice to 0.8 of its level 34 times a second and also widens the random
  // pitch drift from 0.15 to 0.35 semitones.
  SaveSound(out, "001_boy_scream_1",
            Say(kHim, {{.mouth = "uaaa", .seconds = 0.66, .tune = {6, 14, 13, 8}, .quiver = 0.6, .growl = 0.2}}));
  // Repeated letters hold a shape. In "nooou" the 'n' opens into 'o' over the first quarter, the
  // 'o' lasts for half the syllable, and the final quarter closes to 'u'.
  SaveSound(
      out, "001_boy_scream_2",
      Say(kHim, {{"ou", 0.2, {6, 7}}, {.mouth = "nooou", .seconds = 0.7, .tune = {8, 9, 3, -3}, .quiver = 0.35}}));
  SaveSound(out, "001_boy_scream_3", Say(kHim, {{"@", 0.17, {8, 9}, 0.1}, {"oou", 0.45, {4, 4, 2}}}));
  SaveSound(out, "001_boy_scream_4",
            Say(kHim, {{.mouth = "aaoo", .seconds = 0.8, .tune = {6, 8, 2, -4}, .breath = 0.15, .growl = 0.35}}));
});

const Recipe kTable("Audio/his table manners", [](Output& out) {
  SaveSound(out, "002_boy_eat", Munch(kHim));
  SaveSound(out, "002_boy_vomit_1", Bleh(kHim));
  SaveSound(out, "002_boy_vomit_2", Eww(kHim));
  SaveSound(out, "002_boy_pepper", TooSpicy(kHim));
});

}  // namespace
}  // namespace nayvo::bake
