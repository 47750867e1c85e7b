/*
 * Lists every sound the table knows and the clips behind it. Callers use the key and never need
 * the clip name, so a sound can be given other clips here without touching the code that plays it.
 * Several keys share clips in this way: "SFX:003_girl_win" plays "001_girl_yeah_4", which is also
 * one of the four choices of "SFX:001_girl_yeah".
 */
#include "data/tables/sound_template.h"

namespace nayvo {

std::vector<SoundTemplate> SoundTemplate::MakeRows() {
  // Fields left out keep their defaults: no delay, no loop, volume 1. No row fills in the two
  // mutex lists, so no sound here refuses or stops another. Only "BGM:bg" loops, and only three of
  // the 001_girl effects wait, each for half a second. The ":" in a key separates its parts, so
  // `Tem("SFX", "win")` and `Tem("SFX:win")` find the same row, and `Lis("SFX")` returns all the
  // effects.
  return {
      {.key = "Common:button", .Name = "button"},
      {.key = "BGM:bg", .Name = "bg", .IsLoop = true},
      {.key = "SFX:win", .Name = "win"},
      {.key = "SFX:fail", .Name = "fail"},
      {.key = "SFX:light", .Name = "light"},
      {.key = "SFX:platet", .Name = "platet"},
      {.key = "SFX:cut", .Name = "cut"},
      {.key = "SFX:separate", .Name = "separate"},
      {.key = "SFX:bubble", .Name = "bubble01:bubble02:bubble03"},
      {.key = "SFX:001_boy_nayvo", .Name = "001_boy_nayvo"},
      {.key = "SFX:001_girl_yes", .Name = "001_girl_yes"},
      {.key = "SFX:001_girl_no", .Name = "001_girl_no"},
      {.key = "SFX:001_girl_scream", .Name = "001_girl_scream_2:001_girl_scream_3:001_girl_scream_4", .Delay = 0.5f},
      {.key = "SFX:001_girl_yeah",
       .Name = "001_girl_yeah_1:001_girl_yeah_2:001_girl_yeah_3:001_girl_yeah_4",
       .Delay = 0.5f},
      {.key = "SFX:001_girl_eat", .Name = "001_girl_eat", .Delay = 0.5f},
      {.key = "SFX:001_girl_vomit", .Name = "001_girl_vomit_1:001_girl_vomit_2"},
      {.key = "SFX:001_girl_pepper", .Name = "001_girl_pepper"},
      {.key = "SFX:001_girl_weep", .Name = "001_girl_weep"},
      {.key = "SFX:001_girl_happy", .Name = "001_girl_happy"},
      {.key = "SFX:002_girl_nayvo", .Name = "002_girl_nayvo"},
      {.key = "SFX:002_boy_yes", .Name = "002_boy_yes"},
      {.key = "SFX:002_boy_no", .Name = "002_boy_no"},
      {.key = "SFX:002_boy_eat", .Name = "002_boy_eat"},
      {.key = "SFX:002_boy_vomit", .Name = "002_boy_vomit_1:002_boy_vomit_2"},
      {.key = "SFX:002_boy_pepper", .Name = "002_boy_pepper"},
      {.key = "SFX:002_girl_unhappy", .Name = "002_girl_unhappy"},
      {.key = "SFX:002_girl_yeah", .Name = "002_girl_yeah"},
      {.key = "SFX:002_girl_weep", .Name = "002_girl_weep"},
      {.key = "SFX:002_girl_laugh", .Name = "002_girl_laugh"},
      {.key = "SFX:001_boy_scream", .Name = "001_boy_scream_1:001_boy_scream_2:001_boy_scream_3:001_boy_scream_4"},
      {.key = "SFX:001_boy_yeah", .Name = "001_boy_yeah_1:001_boy_yeah_2:001_boy_yeah_3:001_boy_yeah_4"},
      {.key = "SFX:003_girl_win", .Name = "001_girl_yeah_4"},
      {.key = "SFX:003_girl_lose", .Name = "001_girl_scream_3"},
      {.key = "SFX:004_girl_unhappy", .Name = "002_girl_unhappy"},
      {.key = "SFX:004_girl_happy", .Name = "001_girl_yeah_1:001_girl_yeah_4"},
      {.key = "SFX:005_girl_wakeup1", .Name = "002_girl_unhappy"},
      {.key = "SFX:005_girl_wakeup2", .Name = "001_girl_scream_2"},
  };
}

}  // namespace nayvo
