#pragma once

#include <list>
#include <memory>
#include <optional>

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace nayvo {

/// Plays one clip at a time, and any number of one-shots beside it. It ignores the time scale.
class AudioSource : public Component {
 public:
  /// Full volume up to the first distance from the listener, falling evenly to silence at the second.
  struct Rolloff {
    float minDistance = 0;
    float maxDistance = 0;
  };

  /// What the next `Play` starts.
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  std::optional<Rolloff> rolloff;

  /// A paused clip goes on; otherwise the clip starts from its beginning.
  void Play();
  /// Starts from the beginning after the delay, which counts as playing.
  void PlayDelayed(float seconds);
  void Pause();
  /// Leaves a source that is not paused as it is.
  void UnPause();
  void Stop();
  bool IsPlaying() const { return playback_ && !playback_->IsPaused(); }

  /// Plays a clip to its end at a volume of its own, whatever the source's own clip does.
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float shotVolume);

 private:
  struct OneShot {
    OneShot(std::shared_ptr<AudioClip> clip, float volume) : playback(std::move(clip), 0), volume(volume) {}
    Playback playback;
    float volume;
  };

  void OnLateFrame() override;
  void OnDisabled() override;
  float DistanceGain() const;

  std::optional<Playback> playback_;
  std::list<OneShot> oneShots_;
};

}  // namespace nayvo
