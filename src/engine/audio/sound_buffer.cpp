/*
 * Decodes a clip and hands the samples to an OpenAL buffer in the first Name call that finds them
 * ready. That call empties the future, so later ones just return the stored name.
 */
#include "engine/audio/sound_buffer.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/openal.h"

namespace nayvo {

SoundBuffer::SoundBuffer(std::shared_ptr<const std::string> encoded, bool inBackground)
    : decoding_(std::async(inBackground ? std::launch::async : std::launch::deferred,
                           [encoded = std::move(encoded)] { return SoundDecoder(*encoded).Decode(); })) {}

SoundBuffer::~SoundBuffer() {
  if (name_ && AudioOutput::IsOpen()) alDeleteBuffers(1, &name_);
}

unsigned SoundBuffer::Name() {
  // Deferred work reports neither ready nor timeout, so a short clip passes this test and is
  // decoded by get, on the calling thread.
  if (!decoding_.valid() || decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return name_;
  const DecodedSound sound = decoding_.get();
  alGenBuffers(1, &name_);
  alBufferData(name_, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
               static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.rate);
  return name_;
}

}  // namespace nayvo
