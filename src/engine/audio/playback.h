#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace nayvo {

/// One playing of a clip. Where it stands is counted in the game's time, so that a run repeats whether or not
/// anything is heard; the mixer's channel only follows.
class Playback {
 public:
  Playback(std::shared_ptr<AudioClip> clip, float delay) : clip_(std::move(clip)), time_(-delay) {}
  Playback(const Playback&) = delete;
  ~Playback();

  /// Sounds from here for `seconds`. `cutoff` is in hertz.
  void Advance(float seconds, bool loop, float gain, float cutoff);
  bool HasEnded() const { return ended_; }

  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused);

 private:
  bool OpenChannel();
  void SetCutoff(float cutoff);

  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<SoundBuffer> buffer_;
  /// Negative while the delay lasts.
  float time_;
  bool paused_ = false;
  bool ended_ = false;
  unsigned channel_ = 0;
  float trebleGain_ = 1;
};

}  // namespace nayvo
