#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/resources/resources.h"

namespace nayvo {

class SoundBuffer;

enum class AudioDataLoadState { Unloaded, Loading, Loaded };

/// A mono or stereo sound. It stays compressed until it is to be heard.
class AudioClip {
 public:
  static constexpr std::array kExtensions{".ogg"};
  static std::shared_ptr<AudioClip> FromFile(const ResourceFile& file);

  /// The resource path.
  const std::string& Name() const { return name_; }
  /// In seconds.
  float Length() const { return length_; }

  AudioDataLoadState LoadState() const;
  /// Begins to decode. A long clip is decoded beside the frames.
  void LoadAudioData();
  /// The decoded samples are freed once no source plays them.
  void UnloadAudioData();

  /// The decoded samples, loading them if need be; null while the output is closed.
  std::shared_ptr<SoundBuffer> Buffer();

 private:
  std::string name_;
  std::shared_ptr<const std::string> encoded_;
  float length_ = 0;
  bool requested_ = false;
  std::shared_ptr<SoundBuffer> buffer_;
};

}  // namespace nayvo
