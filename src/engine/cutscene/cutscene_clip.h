#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace nayvo {

/// What a clip does during one playback. The director owns it.
class CutsceneBehaviour {
 public:
  virtual ~CutsceneBehaviour() = default;

  /// The clip starts. A clip shorter than a frame still starts and stops.
  virtual void OnPlay() {}
  /// Every frame of the clip, with the seconds since its start.
  virtual void OnProcess(float /*time*/) {}
  /// The clip stops, or the cut-scene does while the clip is on.
  virtual void OnPause() {}
};

/// A stretch of a track, as it was authored. Register a kind with NAYVO_REGISTER(CutsceneClip, Kind).
class CutsceneClip {
 public:
  virtual ~CutsceneClip() = default;

  float start = 0;
  float duration = 0;
  /// Seconds over which the weight rises and falls. Where two clips overlap, they blend over the overlap.
  float blendIn = 0;
  float blendOut = 0;

  /// Reads the kind's own fields. It names objects by path, because there is no scene yet.
  virtual void Load(const Fields&) {}
  /// `owner` is the director's object, from which paths start.
  virtual std::unique_ptr<CutsceneBehaviour> CreateBehaviour(Object& owner) const = 0;

  float End() const { return start + duration; }
  float WeightAt(float time) const;
};

}  // namespace nayvo
