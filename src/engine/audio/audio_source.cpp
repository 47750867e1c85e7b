/*
 * Turns a source's settings into Playback steps. The play methods only create a Playback;
 * OnLateFrame advances it, so the sound begins there and follows changes to volume, distance and
 * filter frame by frame. Playbacks that have ended are dropped in the same pass, and disabling the
 * source drops the rest.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace nayvo {

void AudioSource::Play() { playback_ && playback_->IsPaused() ? UnPause() : PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
  // The earlier playing is cut off even when no clip is set.
  Stop();
  if (clip) playback_.emplace(clip, std::max(seconds, 0.f));
}

void AudioSource::Pause() {
  if (playback_) playback_->SetPaused(true);
}

void AudioSource::UnPause() {
  if (playback_) playback_->SetPaused(false);
}

void AudioSource::Stop() { playback_.reset(); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float shotVolume) {
  // Built in place, since a Playback can be neither copied nor moved.
  if (shot) oneShots_.emplace_back(std::move(shot), shotVolume);
}

void AudioSource::OnLateFrame() {
  if (!playback_ && oneShots_.empty()) return;
  const auto* filter = GetObject().Get<AudioLowPassFilter>();
  const float cutoff = filter ? filter->cutoffFrequency : AudioLowPassFilter::kOpen;
  const float gain = mute ? 0 : DistanceGain();

  if (playback_) playback_->Advance(Clock::UnscaledDelta(), loop, gain * Clamp01(volume), cutoff);
  if (playback_ && playback_->HasEnded()) Stop();
  for (OneShot& shot : oneShots_)
    shot.playback.Advance(Clock::UnscaledDelta(), false, gain * Clamp01(shot.volume), cutoff);
  oneShots_.remove_if([](const OneShot& shot) { return shot.playback.HasEnded(); });
}

void AudioSource::OnDisabled() {
  Stop();
  oneShots_.clear();
}

float AudioSource::DistanceGain() const {
  const AudioListener* listener = AudioListener::Current();
  if (!rolloff || !listener) return 1;
  const float distance = glm::distance(GetObject().Position(), listener->GetObject().Position());
  // With distances 2 and 10, a listener 4 away hears (10 - 4) / (10 - 2) = 0.75. When both
  // distances are equal, these two tests catch either side and the division by zero is not
  // reached.
  if (distance <= rolloff->minDistance) return 1;
  if (distance >= rolloff->maxDistance) return 0;
  return (rolloff->maxDistance - distance) / (rolloff->maxDistance - rolloff->minDistance);
}

}  // namespace nayvo
