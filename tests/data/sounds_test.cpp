/*
 * Decodes the clips that the sound table names and sets limits on their loudness, peaks and
 * clicks. Levels are in decibels with full scale at 0, so softer sounds are negative.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "data/tables/sound_template.h"
#include "engine/audio/sound_decoder.h"
#include "engine/core/text.h"
#include "engine/resources/resources.h"

namespace nayvo {
namespace {

constexpr double kFullScale = 32768;

// The floor of 1 keeps log10 away from 0, so silence reads about -90.
double Decibels(double level) { return 20 * std::log10(std::max(level, 1.0) / kFullScale); }

DecodedSound Decode(const std::string& clip) {
  const std::optional<ResourceFile> file = Resources::Read("Audio/" + clip, ".ogg");
  if (!file) throw Error("no clip {}", clip);
  return SoundDecoder(file->bytes).Decode();
}

double PeakOf(const DecodedSound& sound) {
  const auto [low, high] = std::ranges::minmax(sound.samples);
  return Decibels(std::max<int>(-low, high));
}

/// The RMS level of the loudest fifth of a second.
double LoudnessOf(const DecodedSound& sound) {
  // The window counts the samples of all channels: 44100 Hz stereo gives 17640. The sum slides
  // along by adding the newest square and taking off the one that leaves.
  const size_t window = sound.rate * sound.channels / 5;
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    energy += std::pow(sound.samples[i], 2) - (i < window ? 0 : std::pow(sound.samples[i - window], 2));
    most = std::max(most, energy);
  }
  return Decibels(std::sqrt(most / window));
}

TEST(Sounds, EveryClipOfEveryRowIsEvenlyLoudAndFreeOfClicks) {
  std::set<std::string> clips;
  for (const SoundTemplate* row : SoundTemplate::Lis()) {
    for (const std::string& clip : Split(row->Name, ":")) clips.insert(clip);
  }
  for (const std::string& clip : clips) {
    SCOPED_TRACE(clip);
    const DecodedSound sound = Decode(clip);
    EXPECT_LT(PeakOf(sound), -1);
    EXPECT_NEAR(LoudnessOf(sound), -19, 5);
    // The music repeats, so its ends are held against each other in the next test instead.
    if (clip == "bg") continue;
    EXPECT_LT(Decibels(std::abs(sound.samples.front())), -46);
    EXPECT_LT(Decibels(std::abs(sound.samples.back())), -46);
  }
}

TEST(Sounds, TheMusicIsLongAndLoopsWithoutASeam) {
  const DecodedSound music = Decode(SoundTemplate::Tem("BGM:bg")->Name);
  const int frames = static_cast<int>(music.samples.size()) / music.channels;
  EXPECT_GE(frames, 30 * music.rate);
  for (int channel = 0; channel < music.channels; ++channel) {
    // Adding frames wraps -1 and -2 to the end of the clip. An even slope such as 10, 20, 30 gives
    // a bend of 0, while 10, 20, 500 gives 470.
    const auto at = [&](int frame) { return music.samples[(frames + frame) % frames * music.channels + channel]; };
    // A click is a sudden bend in the wave.
    for (int frame : {-1, 0}) EXPECT_LT(Decibels(std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1))), -46);
  }
}

}  // namespace
}  // namespace nayvo
