#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_buffer.h"
#include "engine/audio/sound_decoder.h"

namespace nayvo {
namespace {

/// Up to this many seconds decode in a few milliseconds, and so can sound in the frame that asks for them.
constexpr float kLongestDecodedAtOnce = 4;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const ResourceFile& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = file.path;
  clip->length_ = SoundDecoder(file.bytes).Length();
  clip->encoded_ = std::make_shared<const std::string>(file.bytes);
  return clip;
}

AudioDataLoadState AudioClip::LoadState() const {
  if (!requested_) return AudioDataLoadState::Unloaded;
  return buffer_ && !buffer_->Name() ? AudioDataLoadState::Loading : AudioDataLoadState::Loaded;
}

void AudioClip::LoadAudioData() {
  requested_ = true;
  if (buffer_ || !AudioOutput::IsOpen()) return;
  buffer_ = std::make_shared<SoundBuffer>(encoded_, length_ > kLongestDecodedAtOnce && !AudioOutput::IsLoopback());
}

void AudioClip::UnloadAudioData() {
  requested_ = false;
  buffer_.reset();
}

std::shared_ptr<SoundBuffer> AudioClip::Buffer() {
  LoadAudioData();
  return buffer_;
}

}  // namespace nayvo
