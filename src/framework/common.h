#pragma once

#include <string>

#include "engine/core/math.h"

namespace nayvo {

class Object;
struct SoundTemplate;

/// How screens and games reach texts, sounds, haptics and the shell's ads. A sound key is a row of the sound table,
/// such as "Common:button". A sound that does not play answers -1 and never throws.
class Common {
 public:
  enum class AdsPosition { Top, Bottom };

  /// The kinds of `PlayUIImpactFeedback`.
  static constexpr int kHapticStroke = 1;
  static constexpr int kHapticTap = 2;
  static constexpr int kHapticBreak = 3;

  static constexpr const char* RATE_TITLE = "";
  static constexpr const char* RATE_MESSAGE =
      "If you like this game please rate it to keep free updates coming. Thanks!";
  static std::string RATE_URL();

  // Texts

  /// The text in the game's language, or else in English; empty for an unknown id. A text mesh is Chinese or English.
  static std::string GetString(const std::string& key, bool isTextMesh = false);

  /// Makes a template and fills each text named "@..." with the text of that name. Null when there is no template.
  static Object* InstantiateDump(const std::string& path, Object& parent);

  // Sounds. A key stands for the last effect that was played under it.

  static int PlaySoundEffect(const std::string& key);
  static int PlaySoundEffect(const std::string& key, float delay, bool isLoop, float volume, bool bOneShot,
                             const SoundTemplate* row = nullptr);
  /// Has no id, and so cannot be stopped.
  static void PlaySoundEffectOneShot(const std::string& key);
  static void StopSoundEffect(const std::string& key);
  static void StopSoundEffect(int effectId);
  static bool IsPlaySoundEffect(const std::string& key);
  static bool IsPlaySoundEffect(int effectId);
  static void PauseEffect(const std::string& key);
  static void PauseEffect(int effectId);
  static void ResumeEffect(const std::string& key);
  static void ResumeEffect(int effectId);
  /// For `Voice`, which keeps the music's state.
  static void PlayBackground(const std::string& key);

  // The shell

  /// A build for a store's reviewers shows no ads.
  static bool IsAuditPackage();
  static bool IsAdsRemoved() { return IsAuditPackage(); }
  static void ShowBanner(AdsPosition position);
  static AdsPosition GetAdsLastPos();
  static Vec2 GetAdsRealSize();
  static bool IsAdsReallyVisible();
  static void ShowInterstitial();
  /// Whether the shell's ad mediation has started.
  static bool IsMaxSDKInitialized();

  /// These two ask once per install, and answer whether they did.
  static bool ShowFirstTimeRate();
  static bool RegisterNotification();

  /// Only while the vibration setting is on.
  static void PlayUIImpactFeedback(int kind);

  /// Nothing here is kept per language.
  static void Reset(const std::string& /*language*/) {}
};

}  // namespace nayvo
