/*
 * Stores sine tones as Ogg resources and measures how loud the engine's mix comes out. Both sides
 * share one rate and amplitude, so a tone mixed unchanged measures about 1.
 */
#include "support/sound.h"

#include <sndfile.h>

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/core/files.h"
#include "engine/resources/resources.h"
#include "support/frames.h"

namespace nayvo::test {
namespace {

constexpr int kRate = AudioOutput::kLoopbackRate;
constexpr float kAmplitude = 0.5f;

}  // namespace

void AddTone(const std::string& path, float hertz, float seconds) {
  const TemporaryFolder folder;
  SF_INFO format{};
  format.samplerate = kRate;
  format.channels = 1;
  format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open((folder / "tone.ogg").c_str(), SFM_WRITE, &format);
  for (int i = 0; i < seconds * kRate; ++i) {
    const float sample = kAmplitude * std::sin(2 * kPi * hertz * i / kRate);
    sf_write_float(file, &sample, 1);
  }
  // Closing finishes the Ogg stream, so it must come before the file is read.
  sf_close(file);
  Resources::AddFile(path + ".ogg", RequireFile(folder / "tone.ogg"));
}

float Hear(float seconds) {
  std::vector<float> mix;
  for (int frames = std::lround(seconds / kFrameTime); frames > 0; --frames) {
    RunFrames();
    const std::vector<float> samples = AudioOutput::Render(std::lround(kRate * kFrameTime));
    mix.insert(mix.end(), samples.begin(), samples.end());
  }
  double energy = 0;
  // Only the later half counts, N/2 samples: a sine of amplitude A sums to N*A*A/4, which 4/N and
  // the root turn back into A.
  for (size_t i = mix.size() / 2; i < mix.size(); ++i) energy += mix[i] * mix[i];
  return static_cast<float>(std::sqrt(energy * 4 / mix.size()) / kAmplitude);
}

}  // namespace nayvo::test
