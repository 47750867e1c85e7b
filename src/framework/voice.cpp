/*
 * Keeps four on/off settings as "1" or "0" in GameSetting and drives the background music from one
 * of them. A setting that was never stored reads as on. The music's key and its two flags are
 * shared static state: they decide whether PlayBgMusic starts the track afresh, resumes it or
 * leaves it alone.
 */
#include "framework/voice.h"

#include "data/save/game_setting.h"
#include "framework/common.h"
#include "host/bridge/qz_native.h"
#include "host/sound/vk_sound_2d.h"

namespace nayvo {
namespace {

bool IsOn(const char* setting) { return GameSetting::GetConfig(setting, "1") == "1"; }
void Switch(const char* setting, bool on) { GameSetting::SetConfig(setting, on ? "1" : "0"); }

}  // namespace

bool Voice::GetVoice() { return IsOn(voice); }
bool Voice::GetMusic() { return IsOn(music); }
bool Voice::GetVibrator() { return IsOn(vibrator); }
bool Voice::GetTouchFeedback() { return IsOn(touchFeedback); }

void Voice::SetVoice(bool able) { Switch(voice, able); }
void Voice::SetVibrator(bool able) { Switch(vibrator, able); }

void Voice::SetMusic(bool able, bool DoMusic) {
  // Stored before the music is touched, because PlayBgMusic asks GetMusic and would return at once
  // on the old value.
  Switch(music, able);
  if (DoMusic) able ? PlayBgMusic() : PauseBackMusic();
}

void Voice::SetTouchFeedback(bool able) {
  Switch(touchFeedback, able);
  if (able) QzNative::Instance().PlayUIImpactFeedback(Common::kHapticStroke);
}

void Voice::PlayNewBgMusic(const std::string& key) {
  if (!GetMusic()) return;
  BgMusicName = key;
  IsPlayingBackMusic = true;
  IsPauseBackMusic = false;
  Common::PlayBackground(key);
}

void Voice::PlayBgMusic() {
  if (!GetMusic()) return;
  if (!IsPlayingBackMusic) return PlayNewBgMusic(BgMusicName);
  // Resumes only after a pause and clears the flag in the same step, so a second call while the
  // music plays does nothing.
  if (std::exchange(IsPauseBackMusic, false)) VkSound2D::ResumeBackgroundMusic();
}

void Voice::PauseBackMusic() {
  IsPauseBackMusic = true;
  VkSound2D::PauseBackgroundMusic();
}

}  // namespace nayvo
