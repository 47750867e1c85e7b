/*
 * Lets libsndfile read a sound from memory, through callbacks that treat the bytes as a file with
 * a position. The constructor checks the header, and Decode relies on those checks when it
 * reserves memory. Decoding reads on from the current place to the end, so a decoder yields its
 * samples once.
 */
#include "engine/audio/sound_decoder.h"

#include <algorithm>

#include "engine/core/error.h"

namespace nayvo {
namespace {

/// Twenty minutes. A header that claims more is damaged, and is not trusted with that much memory.
constexpr sf_count_t kMostFrames = 48000 * 60 * 20;
constexpr sf_count_t kChunkFrames = 4096;

}  // namespace

SoundDecoder::SoundDecoder(std::string_view bytes) : bytes_(bytes) {
  SF_VIRTUAL_IO io{
      .get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<SoundDecoder*>(self)->bytes_); },
      .seek = Seek,
      .read = Read,
      .write = nullptr,
      .tell = [](void* self) { return static_cast<SoundDecoder*>(self)->position_; },
  };
  // The callbacks receive this object's address while the file is open, so the decoder must stay
  // where it is.
  file_.reset(sf_open_virtual(&io, SFM_READ, &info_, this));
  if (!file_) throw Error("not a sound file");
  if (info_.channels > 2) throw Error("a sound must be mono or stereo");
  if (info_.frames <= 0 || info_.frames > kMostFrames) throw Error("the sound is empty, cut off or too long");
}

DecodedSound SoundDecoder::Decode() {
  DecodedSound sound{.channels = info_.channels, .rate = info_.samplerate, .samples = {}};
  // A frame holds one sample per channel: one second of stereo at 44100 needs 88200.
  sound.samples.reserve(info_.frames * info_.channels);
  // Vorbis overshoots full scale a little, which the library's own conversion would wrap round into a click.
  std::vector<float> chunk(kChunkFrames * info_.channels);
  // The count is in samples, not frames, and is 0 at the end.
  while (const sf_count_t count = sf_read_float(file_.get(), chunk.data(), std::ssize(chunk))) {
    for (sf_count_t i = 0; i < count; ++i) {
      // Without the clamp, 1.2 would not fit in 16 bits; with it, it becomes 32767.
      sound.samples.push_back(static_cast<std::int16_t>(std::clamp(chunk[i], -1.f, 1.f) * INT16_MAX));
    }
  }
  return sound;
}

sf_count_t SoundDecoder::Seek(sf_count_t offset, int whence, void* decoder) {
  auto& self = *static_cast<SoundDecoder*>(decoder);
  const sf_count_t size = std::ssize(self.bytes_);
  if (whence == SEEK_CUR) offset += self.position_;
  if (whence == SEEK_END) offset += size;
  // In 1000 bytes, an offset of -100 from the end lands on 900. The clamp keeps the position
  // within the bytes, as the copy in Read throws when it starts beyond them.
  return self.position_ = std::clamp<sf_count_t>(offset, 0, size);
}

sf_count_t SoundDecoder::Read(void* target, sf_count_t count, void* decoder) {
  auto& self = *static_cast<SoundDecoder*>(decoder);
  // Copies no more than what is left, so at the end it yields 0.
  count = static_cast<sf_count_t>(self.bytes_.copy(static_cast<char*>(target), count, self.position_));
  self.position_ += count;
  return count;
}

}  // namespace nayvo
