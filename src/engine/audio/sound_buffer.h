#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/audio/sound_decoder.h"

namespace nayvo {

/// A clip's decoded samples inside the mixer, shared by the channels that play them.
class SoundBuffer {
 public:
  SoundBuffer(std::shared_ptr<const std::string> encoded, bool inBackground);
  SoundBuffer(const SoundBuffer&) = delete;
  ~SoundBuffer();

  /// The mixer's name for the samples; 0 while they are still being decoded.
  unsigned Name();

 private:
  std::future<DecodedSound> decoding_;
  unsigned name_ = 0;
};

}  // namespace nayvo
