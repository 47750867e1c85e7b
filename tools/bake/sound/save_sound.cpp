/*
 * Masters finished waves and writes them as Ogg Vorbis. Effects are trimmed, faded and given a
 * short lead-in, while loops have their tails folded onto the start and their channels
 * interleaved. Both paths take their gain from GainFor and pass through EncodeVorbis, which
 * encodes into a temporary file and returns its bytes for the Output.
 */
#include "bake/sound/save_sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace nayvo::bake {
namespace {

constexpr double kEffectDecibels = -16;
constexpr double kMusicDecibels = -20;
/// Leaves room for the overshoot that lossy coding adds.
constexpr double kPeakDecibels = -2.5;
constexpr double kSilenceDecibels = -50;
constexpr double kLeadInSeconds = 0.003;
constexpr double kVorbisQuality = 0.6;
/// libsndfile's Vorbis writer overflows the stack on long writes.
constexpr sf_count_t kChunkFrames = 4096;

std::string ReadWhole(std::FILE* file) {
  std::fseek(file, 0, SEEK_END);
  std::string bytes(std::ftell(file), '\0');
  std::rewind(file);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  return bytes;
}

std::string EncodeVorbis(const Wave& interleaved, int channels) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), std::fclose);
  if (!scratch) throw std::runtime_error("cannot make a temporary file");
  SF_INFO format{};
  format.samplerate = kSampleRate;
  format.channels = channels;
  format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  // SF_FALSE leaves the descriptor open when the encoder closes, since `scratch` owns it and is
  // still to be read.
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_fd(fileno(scratch.get()), SFM_WRITE, &format, SF_FALSE),
                                                   sf_close);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));

  double quality = kVorbisQuality;
  // The quality has to be set before the first samples are written.
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  const sf_count_t frames = std::ssize(interleaved) / channels;
  for (sf_count_t done = 0; done < frames; done += kChunkFrames) {
    // The last chunk may be short: 10000 frames go out as 4096, 4096 and 1808.
    const sf_count_t count = std::min(kChunkFrames, frames - done);
    if (sf_writef_float(file.get(), &interleaved[done * channels], count) != count) {
      throw std::runtime_error(sf_strerror(file.get()));
    }
  }
  // Closing the encoder writes out what it still holds, so this must come before the bytes are
  // read back.
  file.reset();
  return ReadWhole(scratch.get());
}

double GainFor(const Wave& wave, double decibels) {
  // The smaller gain wins, so a sound with high peaks but low loudness stays below its target
  // level rather than exceed the peak limit.
  return std::min(FromDecibels(decibels) / Loudness(wave), FromDecibels(kPeakDecibels) / Peak(wave));
}

void CutSilentTail(Wave& wave) {
  // The threshold is relative to the wave's own peak, about 0.3% of it, so quiet sounds are not
  // cut sooner than loud ones.
  const double silence = Peak(wave) * FromDecibels(kSilenceDecibels);
  while (!wave.empty() && std::abs(wave.back()) < silence) wave.pop_back();
}

void FoldTail(Wave& wave, std::size_t length) {
  // The modulo lets a tail longer than the loop wrap round more than once. A wave shorter than
  // `length` is padded with silence by the resize.
  for (std::size_t i = length; i < wave.size(); ++i) wave[i % length] += wave[i];
  wave.resize(length);
}

std::string PathOf(const std::string& name) { return "Audio/" + name + ".ogg"; }

}  // namespace

void SaveSound(Output& out, const std::string& name, Wave wave, double decibels) {
  // Cutting comes before fading, so that the fade shapes the audible end and not silence about to
  // be dropped.
  CutSilentTail(wave);
  FadeEnds(wave, 0.0005, 0.015);
  // Lossy coding smears a sharp attack backwards; the lead-in keeps that off the first sample.
  Wave mastered;
  Mix(mastered, wave, kLeadInSeconds, GainFor(wave, kEffectDecibels + decibels));
  out.Write(PathOf(name), EncodeVorbis(mastered, 1));
}

void SaveLoop(Output& out, const std::string& name, Wave left, Wave right, double seconds) {
  FoldTail(left, SampleCount(seconds));
  FoldTail(right, SampleCount(seconds));
  Wave stereo;
  for (std::size_t i = 0; i < left.size(); ++i) stereo.insert(stereo.end(), {left[i], right[i]});
  // The gain is measured after folding, because the added tail can raise the peaks. One gain for
  // both channels preserves their balance, and the smaller keeps each within its limit.
  Amplify(stereo, std::min(GainFor(left, kMusicDecibels), GainFor(right, kMusicDecibels)));
  out.Write(PathOf(name), EncodeVorbis(stereo, 2));
}

}  // namespace nayvo::bake
