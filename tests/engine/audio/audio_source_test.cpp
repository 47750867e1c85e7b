/*
 * Plays generated tones and compares the level heard with the one that volume, muting, distance,
 * filtering and timing should give. Hear lets a stretch of time pass and gives the level, where 1
 * is a tone at full volume.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_output.h"
#include "engine/time/clock.h"
#include "support/frames.h"
#include "support/sound.h"

namespace nayvo {
namespace {

using test::Hear;

constexpr float kSlack = 0.06f;

AudioSource& ToneSource(float hertz, float seconds) {
  // The pitch is part of the path, so tones of different pitch are separate clips: 440 gives
  // "Tone440".
  const std::string path = fmt::format("Tone{}", hertz);
  test::AddTone(path, hertz, seconds);
  auto& source = Object::Create("Source").Add<AudioSource>();
  source.clip = Resources::Require<AudioClip>(path);
  return source;
}

TEST(AudioSource, TheMixFollowsVolumesMutingAndDistance) {
  ASSERT_TRUE(AudioOutput::OpenLoopback());
  AudioSource& source = ToneSource(440, 0.5f);
  source.loop = true;
  source.Play();
  EXPECT_NEAR(Hear(), 1, kSlack);
  source.volume = 0.5f;
  EXPECT_NEAR(Hear(), 0.5f, kSlack);
  AudioListener::SetVolume(0.5f);
  // The source's volume and the listener's multiply: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(Hear(), 0.25f, kSlack);
  AudioListener::SetVolume(1);
  source.mute = true;
  EXPECT_NEAR(Hear(), 0, kSlack);

  source.mute = false;
  source.volume = 1;
  source.rolloff = {2, 6};
  Object::Create("Ear").Add<AudioListener>().GetObject().SetPosition({0, 0, 5});
  // The ear is 5 from the source, and the level falls evenly from 2 to 6: (6 - 5) / (6 - 2) =
  // 0.25.
  EXPECT_NEAR(Hear(0.3f), 0.25f, kSlack);
  source.GetObject().Destroy();
  EXPECT_NEAR(Hear(), 0, kSlack);
}

TEST(AudioSource, TheFilterTakesAwayTrebleAndLeavesBass) {
  ASSERT_TRUE(AudioOutput::OpenLoopback());
  // The cutoff of 800 lies well between the two pitches, an eighth of the way from silence to
  // neither: 100 passes whole and 8000 is lost.
  for (const auto [hertz, level] : {std::pair(100.f, 1.f), std::pair(8000.f, 0.f)}) {
    AudioSource& source = ToneSource(hertz, 0.5f);
    source.Play();
    EXPECT_NEAR(Hear(), 1, kSlack);
    source.GetObject().Add<AudioLowPassFilter>().cutoffFrequency = 800;
    EXPECT_NEAR(Hear(), level, kSlack) << hertz;
    // A tone still sounding would be mixed into the next round.
    source.Stop();
  }
}

class AudioTiming : public testing::TestWithParam<bool> {};

TEST_P(AudioTiming, IsTheSameWithAndWithoutAnOutput) {
  const bool heard = GetParam() && AudioOutput::OpenLoopback();
  // Sources keep real time, so a game time that stands still must not hold up the delay or the
  // tone.
  Clock::SetTimeScale(0);
  AudioSource& source = ToneSource(440, 0.5f);
  source.PlayDelayed(0.3f);
  EXPECT_NEAR(Hear(0.25f), 0, kSlack);
  EXPECT_TRUE(source.IsPlaying());
  // The tone began at 0.3 s and is now 0.2 s in. A source counts as playing during its delay too.
  // "heard" turns into a level of 1 or 0.
  EXPECT_NEAR(Hear(0.25f), heard, kSlack);

  source.Pause();
  EXPECT_NEAR(Hear(1), 0, kSlack);
  EXPECT_FALSE(source.IsPlaying());
  // Play after Pause goes on from 0.2 s: 0.25 s later the tone is at 0.45 of its 0.5 s, and 0.1 s
  // more ends it. A restart would still be playing then.
  source.Play();
  EXPECT_NEAR(Hear(0.25f), heard, kSlack);
  EXPECT_TRUE(source.IsPlaying());
  Hear(0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(AudioSource, AudioTiming, testing::Bool());

TEST(AudioClip, AMalformedFileNamesItself) {
  Resources::AddFile("Audio/broken.ogg", "OggS and then nonsense");
  EXPECT_THAT(test::ErrorOf([] { Resources::Load<AudioClip>("Audio/broken"); }),
              testing::HasSubstr("Audio/broken.ogg"));
}

}  // namespace
}  // namespace nayvo
