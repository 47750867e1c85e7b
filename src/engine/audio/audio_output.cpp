/*
 * Owns the one OpenAL device and its context, for either the sound card or the loopback mixer.
 * Both ways of opening end in Begin, which makes the context current and gives it the stored
 * master volume. A failed opening goes through Close, so no half-open state stays behind.
 */
#include "engine/audio/audio_output.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/openal.h"

namespace nayvo {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool loopback = false;

/// Where there is no card, the sound libraries print a page of complaints that mean nothing to a player.
ALCdevice* OpenDeviceQuietly() {
  const int original = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // The descriptor itself is redirected, so output from C libraries is caught too, as is whatever
  // other threads print meanwhile.
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* opened = alcOpenDevice(nullptr);
  dup2(original, STDERR_FILENO);
  close(nowhere);
  close(original);
  return opened;
}

bool Begin(ALCdevice* opened, const ALCint* attributes) {
  device = opened;
  if (device) context = alcCreateContext(device, attributes);
  if (!context) {
    AudioOutput::Close();
    return false;
  }
  alcMakeContextCurrent(context);
  AudioListener::SetVolume(AudioListener::Volume());
  return true;
}

}  // namespace

bool AudioOutput::Open() { return IsOpen() || Begin(OpenDeviceQuietly(), nullptr); }

bool AudioOutput::OpenLoopback() {
  Close();
  // Close clears this flag, so it is set only afterwards.
  loopback = true;
  const ALCint format[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return Begin(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

void AudioOutput::Close() {
  if (context) {
    // A context must not be current when it is destroyed, and it must be gone before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
  context = nullptr;
  device = nullptr;
  loopback = false;
}

bool AudioOutput::IsOpen() { return context != nullptr; }
bool AudioOutput::IsLoopback() { return loopback; }

std::vector<float> AudioOutput::Render(int count) {
  std::vector<float> samples(count);
  // Without a loopback the samples stay zero, so the caller gets silence of the length it asked
  // for.
  if (loopback) alcRenderSamplesSOFT(device, samples.data(), count);
  return samples;
}

void AudioOutput::SetPaused(bool paused) {
  if (!IsOpen() || loopback) return;
  paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

}  // namespace nayvo
