/*
 * Plays test tones through a loopback output and measures what can be heard, next to checking
 * effect ids and clip names. The component added in SetUp serves the static calls, and finished
 * sounds and fades only take effect as time is run. The last test goes through the player's own
 * music and effect switches.
 */
#include "host/sound/vk_sound_2d.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_output.h"
#include "framework/common.h"
#include "framework/voice.h"
#include "support/frames.h"
#include "support/sound.h"

namespace nayvo {
namespace {

using test::Hear;
using test::RunSeconds;

constexpr float kSlack = 0.06f;

class Mixer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    for (const char* name : {"a", "b", "c"}) test::AddTone(std::string("Audio/") + name, 440, 0.5f);
    Object::Create("Host").Add<VkSound2D>();
  }

  static std::string ClipOf(int effectId) { return VkSound2D::FindEffect(effectId)->Source->clip->Name(); }
};

TEST_F(Mixer, TwoSourcesStayAndAreReusedUnderNewIds) {
  EXPECT_EQ(VkSound2D::PlayEffect("missing"), -1);
  // The ids run on from 1025, so the missing clip before them used none up.
  for (const int id : {1025, 1026, 1027, 1028}) EXPECT_EQ(VkSound2D::PlayEffect("a"), id);
  VkSound2D::PauseEffect(1028);
  RunSeconds(1.2f);
  // Two idle sources are kept for reuse, the third is removed, and a paused one is not treated as
  // finished.
  EXPECT_TRUE(VkSound2D::FindEffect(1025) && VkSound2D::FindEffect(1026) && VkSound2D::FindEffect(1028));
  EXPECT_FALSE(VkSound2D::FindEffect(1027));

  EXPECT_EQ(VkSound2D::PlayEffect("b"), 1029);
  EXPECT_FALSE(VkSound2D::FindEffect(1025));
  // The new sound took over the source that had id 1025. A late stop under the old id must leave
  // it playing.
  VkSound2D::StopEffect(1025, true);
  EXPECT_TRUE(VkSound2D::IsPlaying(1029));
  VkSound2D::StopAllEffect(true);
  EXPECT_FALSE(VkSound2D::FindEffect(1028));
  EXPECT_NEAR(Hear(), 0, kSlack);
}

TEST_F(Mixer, AFadeOutNeverStopsTheNextSoundOnItsSource) {
  VkSound2D::StopEffect(VkSound2D::PlayEffect("a", SoundBaseInfo{.Volume = 1, .FadeOutTime = 1}), false);
  RunSeconds(0.8f);
  const int next = VkSound2D::PlayEffect("b");
  // The fade would end at 1 second, inside the stretch from 0.8 to 1.2 that is listened to here,
  // so a fade still at work would be heard as a drop.
  EXPECT_NEAR(Hear(0.4f), 1, kSlack);
  VkSound2D::StopEffect(next, true);

  const SoundBaseInfo music{.Name = "a", .Volume = 1, .FadeOutTime = 1};
  VkSound2D::PlayBackground(music);
  VkSound2D::StopBackgroundMusic();
  EXPECT_NEAR(Hear(0.6f), 0.55f, kSlack);
  VkSound2D::PlayBackground(music);
  // Playing again before the fade is over brings the music back to full volume.
  EXPECT_NEAR(Hear(1), 1, kSlack);
}

TEST_F(Mixer, RecordsChooseVariantsAndHonourMutexes) {
  const SoundBaseInfo inTurn{.Key = "turn", .Name = "a:b:c"};
  const SoundBaseInfo fresh{.Key = "fresh", .Name = "a:b:c", .PlayMode = "NoRepetitionRandom"};
  std::string turns;
  std::string last;
  for (int i = 0; i < 20; ++i) {
    turns += ClipOf(VkSound2D::PlaySoundEffect(inTurn)).back();
    const std::string clip = ClipOf(VkSound2D::PlaySoundEffect(fresh));
    // Stores the new clip and hands back the previous one; in the first round that is an empty
    // string.
    EXPECT_NE(clip, std::exchange(last, clip));
  }
  // The cycle may begin at any clip, so up to two letters can stand before the first full abc.
  // Starting at b, twenty plays give "bc" and six rounds.
  EXPECT_THAT(turns, testing::MatchesRegex("(b?c)?(abc)+(ab?)?"));

  // One playing key from the list is enough to refuse the sound, and the refusal comes before
  // anything is stopped, so "fresh" plays on.
  EXPECT_EQ(VkSound2D::PlaySoundEffect({.Name = "a", .MutexSoundID = "x,turn", .MutexAndStopSoundID = "fresh"}), -1);
  EXPECT_TRUE(VkSound2D::IsPlaySoundEffect("fresh"));
  EXPECT_NE(VkSound2D::PlaySoundEffect({.Name = "a", .MutexAndStopSoundID = "fresh"}), -1);
  EXPECT_FALSE(VkSound2D::IsPlaySoundEffect("fresh"));
}

TEST_F(Mixer, TheLanguageFolderComesFirst) {
  test::AddTone("Audio/English/b", 440, 0.1f);
  // Only b has a clip in the language folder, so a falls back to the common one.
  EXPECT_EQ(VkSound2D::LoadAudioClip("a")->Name(), "Audio/a");
  EXPECT_EQ(VkSound2D::LoadAudioClip("b")->Name(), "Audio/English/b");
}

TEST_F(Mixer, ThePlayersSettingsSilenceMusicAndEffects) {
  Voice::SetMusic(false, true);
  Voice::SetVoice(false);
  Voice::PlayNewBgMusic("BGM:bg");
  EXPECT_EQ(Common::PlaySoundEffect("SFX:win"), -1);
  EXPECT_LT(Hear(1), 0.001f);

  Voice::SetMusic(true, true);
  // The track was asked for while music was off; switching music on makes it audible without
  // another play call.
  EXPECT_GT(Hear(1), 0.02f);
  Voice::PauseBackMusic();
  EXPECT_LT(Hear(), 0.001f);
  Voice::PlayBgMusic();
  EXPECT_GT(Hear(1), 0.02f);

  Voice::SetVoice(true);
  Common::PlaySoundEffect("SFX:win");
  EXPECT_TRUE(Common::IsPlaySoundEffect("SFX:win"));
  Common::StopSoundEffect("SFX:win");
  EXPECT_FALSE(Common::IsPlaySoundEffect("SFX:win"));
}

}  // namespace
}  // namespace nayvo
