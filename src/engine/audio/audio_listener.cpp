/*
 * Remembers the listener that was enabled last and the master volume. The volume is stored even
 * while the output is closed, and AudioOutput sends it again to each context it opens.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/openal.h"
#include "engine/core/math.h"

namespace nayvo {
namespace {

Handle<AudioListener> latest;
float masterVolume = 1;

}  // namespace

NAYVO_COMPONENT(AudioListener);

AudioListener* AudioListener::Current() { return latest && latest->IsRunning() ? latest.Get() : nullptr; }

float AudioListener::Volume() { return masterVolume; }

void AudioListener::SetVolume(float volume) {
  masterVolume = Clamp01(volume);
  if (AudioOutput::IsOpen()) alListenerf(AL_GAIN, masterVolume);
}

void AudioListener::OnEnabled() { latest = this; }

}  // namespace nayvo
