#pragma once

#include <string>
#include <vector>

#include "engine/cutscene/cutscene_clip.h"

namespace nayvo {

/// Sees all the clips of a track at once during one playback. The director owns it.
class CutsceneMixer {
 public:
  struct Input {
    std::unique_ptr<CutsceneBehaviour> behaviour;
    float weight = 0;
  };

  virtual ~CutsceneMixer() = default;

  /// One for each clip of the track.
  std::vector<Input> inputs;

  virtual void OnGraphStart() {}
  /// Every frame, after the weights are set, with the track's bound object or null.
  virtual void ProcessFrame(Object* /*bound*/) {}
};

/// A row of clips, which is all that a track is unless it names a kind: NAYVO_REGISTER(CutsceneTrack, Kind).
class CutsceneTrack {
 public:
  virtual ~CutsceneTrack() = default;

  /// The path of the bound object from the director's.
  std::string binding;
  std::vector<std::unique_ptr<CutsceneClip>> clips;

  virtual void Load(const Fields&) {}
  virtual std::unique_ptr<CutsceneMixer> CreateMixer(Object* /*bound*/) const {
    return std::make_unique<CutsceneMixer>();
  }
};

}  // namespace nayvo
