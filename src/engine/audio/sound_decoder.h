#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace nayvo {

struct DecodedSound {
  int channels = 0;
  int rate = 0;
  /// The channels take turns.
  std::vector<std::int16_t> samples;
};

/// Reads a sound file that is held in memory. The bytes must outlive it.
class SoundDecoder {
 public:
  /// Reads only the header. Throws Error when the bytes are not a mono or stereo sound of a sane length.
  explicit SoundDecoder(std::string_view bytes);
  SoundDecoder(const SoundDecoder&) = delete;

  /// In seconds.
  float Length() const { return static_cast<float>(info_.frames) / info_.samplerate; }
  DecodedSound Decode();

 private:
  static sf_count_t Seek(sf_count_t offset, int whence, void* decoder);
  static sf_count_t Read(void* target, sf_count_t count, void* decoder);

  std::string_view bytes_;
  sf_count_t position_ = 0;
  SF_INFO info_{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
};

}  // namespace nayvo
