/*
 * Defines the interface through which level events reach a game-analytics client, with one binding
 * for the shell and one that only logs. The owner calls Init first, then asks
 * IsNativeSDKInitialized before relying on the client.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/io/call_bridge.h"

namespace nayvo {

/// The binding to the game-analytics client.
class GANativeInterface {
 public:
  // The shell's binding sends these as plain numbers, 1 to 3, and the logging one uses them as an
  // index, so order and start value matter.
  enum class LevelEventAction { LevelStart = 1, LevelComplete, LevelFail };

  virtual ~GANativeInterface() = default;
  virtual void Init(const std::string& appKey, const std::string& appSecret) = 0;
  virtual bool IsNativeSDKInitialized() = 0;
  virtual void TrackLevelEvent(LevelEventAction userAction, int level, int score) = 0;
};

/// The client on the shell's side.
class GAAndroidNativeHelper : public GANativeInterface {
 public:
  static constexpr const char* kClientClass = "com.torvane.utils.GameAnalyticsHelper";

  void Init(const std::string& appKey, const std::string& appSecret) override;
  bool IsNativeSDKInitialized() override;
  void TrackLevelEvent(LevelEventAction userAction, int level, int score) override;

 private:
  // Starts as a default-made object, which Init replaces with the client.
  std::unique_ptr<NativeObject> ajo = std::make_unique<NativeObject>();
};

/// For runs without a shell: it only logs.
class GADummyNativeHelper : public GANativeInterface {
 public:
  void Init(const std::string& appKey, const std::string& appSecret) override;
  bool IsNativeSDKInitialized() override { return true; }
  void TrackLevelEvent(LevelEventAction userAction, int level, int score) override;
};

}  // namespace nayvo
