#pragma once

#include <array>

#include "engine/cutscene/cutscene_track.h"
#include "engine/resources/resources.h"

namespace nayvo {

/// Tracks of timed clips, for a Director to play. The JSON is described in docs/architecture.md.
struct Cutscene {
  static constexpr std::array kExtensions{".json"};
  static std::shared_ptr<Cutscene> FromFile(const ResourceFile& file);

  /// The last part of its path.
  std::string name;
  /// By default up to the end of the last clip.
  float duration = 0;
  std::vector<std::unique_ptr<CutsceneTrack>> tracks;
};

}  // namespace nayvo
