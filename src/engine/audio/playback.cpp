/*
 * Counts a clip's position by adding up the seconds it is given, and opens an OpenAL source for it
 * at the first step that can be heard. The end is judged by this count and not by the mixer's
 * state.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/audio/openal.h"
#include "engine/audio/sound_buffer.h"

namespace nayvo {

Playback::~Playback() {
  if (channel_ && AudioOutput::IsOpen()) alDeleteSources(1, &channel_);
}

void Playback::Advance(float seconds, bool loop, float gain, float cutoff) {
  if (paused_) return;
  // A negative time is a delay and must not be wrapped. In a looping clip of 3 seconds, 7.5
  // becomes 1.5.
  if (loop && time_ > 0) time_ = std::fmod(time_, clip_->Length());
  // Tested before the step is added: a clip of 1 second advanced by 0.5 ends on the third call.
  ended_ = time_ >= clip_->Length();
  if (!ended_ && time_ >= 0 && AudioOutput::IsOpen()) {
    const bool begins = !channel_;
    if (begins && !OpenChannel()) return;  // The sound waits for its samples rather than lose its start.
    alSourcei(channel_, AL_LOOPING, loop);
    alSourcef(channel_, AL_GAIN, gain);
    SetCutoff(cutoff);
    if (begins) alSourcePlay(channel_);
  }
  time_ += seconds;
}

void Playback::SetPaused(bool paused) {
  paused_ = paused;
  if (!channel_ || !AudioOutput::IsOpen()) return;
  ALint state = 0;
  alGetSourcei(channel_, AL_SOURCE_STATE, &state);
  if (paused) alSourcePause(channel_);
  // Only a paused channel is resumed, since playing one that has stopped would start it over.
  if (!paused && state == AL_PAUSED) alSourcePlay(channel_);
}

bool Playback::OpenChannel() {
  // Holding a share keeps the samples alive if the clip is unloaded meanwhile. Buffer is null only
  // while the output is closed, which Advance has ruled out.
  if (!buffer_) buffer_ = clip_->Buffer();
  if (!buffer_->Name()) return false;
  alGenSources(1, &channel_);
  if (!channel_) return false;
  alSourcei(channel_, AL_BUFFER, static_cast<ALint>(buffer_->Name()));
  // The channel sits at the listener, so OpenAL adds no distance fading to the gain passed in.
  alSourcei(channel_, AL_SOURCE_RELATIVE, AL_TRUE);
  return true;
}

void Playback::SetCutoff(float cutoff) {
  // OpenAL's filter is set by its gain at one frequency. This is a two-pole low-pass's gain there.
  constexpr float kReferenceFrequency = 5000;
  // A cutoff of 2500 gives 0.5 squared, or 0.25; from 5000 upwards the gain is 1 and nothing is
  // muffled.
  const float gain = std::min(1.f, std::pow(cutoff / kReferenceFrequency, 2.f));
  if (gain == trebleGain_) return;
  trebleGain_ = gain;
  ALuint filter = 0;
  alGenFilters(1, &filter);
  alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alFilterf(filter, AL_LOWPASS_GAINHF, gain);
  alSourcei(channel_, AL_DIRECT_FILTER, static_cast<ALint>(filter));  // The channel takes a copy.
  alDeleteFilters(1, &filter);
}

}  // namespace nayvo
