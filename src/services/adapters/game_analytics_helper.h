/*
 * Declares the level reporter, whose static calls work on one instance and whose routine drives
 * the client. SetGameAnalyticsConfig has to run before Init, because the keys are checked and
 * copied when the object is created.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/adapters/ga_native_interface.h"

namespace nayvo {

/// Reports levels to the game-analytics service. Events wait, in order, whenever its client is not ready.
class GameAnalyticsHelper : public Component {
 public:
  using LevelEventAction = GANativeInterface::LevelEventAction;

  struct LevelEvent {
    LevelEventAction UserAction;
    int Level;
    int Score = 0;
  };

  static inline Handle<GameAnalyticsHelper> Instance;

  static void SetGameAnalyticsConfig(std::string iOSAppKey, std::string iOSAppSecret, std::string androidAppKey,
                                     std::string androidAppSecret);
  /// Only the store's channel insists on keys.
  static bool CheckConfig();
  static void Init();
  static void TrackLevelEvent(LevelEventAction userAction, int level, int score);

  // The flag is tested first, so the client is not asked before its Init has run.
  bool IsNativeSDKInitiaized() const { return _isInted && NativeImpl->IsNativeSDKInitialized(); }

 private:
  void OnCreated() override;
  Routine RunClient(std::string AppKey, std::string AppSecret);
  void Flush();

  // Static, as the keys are set before an instance exists.
  static inline std::string IOSAppKey;
  static inline std::string IOSAppSecret;
  static inline std::string AndroidAppKey;
  static inline std::string AndroidAppSecret;

  // Held through the interface, so another binding can take its place here without changes
  // elsewhere.
  std::unique_ptr<GANativeInterface> NativeImpl = std::make_unique<GAAndroidNativeHelper>();
  std::vector<LevelEvent> LevelEventQueue;
  bool _isInted = false;
};

}  // namespace nayvo
