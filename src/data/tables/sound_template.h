#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// A sound key and the clips that it plays.
struct SoundTemplate : TemplateTable<SoundTemplate> {
  /// Group ":" name. The groups are "Common", "BGM" and "SFX".
  std::string key;
  /// Sound keys joined by ",": while one of them plays, this sound is refused.
  std::string MutexSoundID;
  /// Sound keys joined by ",": they are stopped before this sound starts.
  std::string MutexAndStopSoundID;
  /// Clip names joined by ":"; each play picks one.
  std::string Name;
  /// Seconds before an effect starts.
  float Delay = 0;
  bool IsLoop = false;
  float Volume = 1;

  static std::vector<SoundTemplate> MakeRows();
};

}  // namespace nayvo
