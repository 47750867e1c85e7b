#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/io/call_bridge.h"
#include "engine/scene/component.h"

namespace nayvo {

/// Starts the social network's app-events client and reports activations, on the two store channels only.
/// Events from before the client is initialised are dropped.
class FacebookEventHelper : public Component {
 public:
  using Parameters = std::map<std::string, NativeValue>;

  /// The shell's class for the client.
  static constexpr const char* kClientClass = "nayvo.SocialEventsClient";

  static inline Handle<FacebookEventHelper> Instance;
  /// The channel is one on which the adapter is active.
  bool IsGorvathVersion = false;

  static void Init();
  /// Adds the configuration version to the parameters.
  static void TrackEvent(const std::string& eventName, Parameters parameters = {});

  /// A negative score is left out.
  static void TrackLevelStart(int level, int score) { TrackLevel("level_started", level, score); }
  static void TrackLevelRestart(int level, int score) { TrackLevel("level_restarted", level, score); }
  static void TrackLevelComplete(int level, int score) { TrackLevel("level_complete", level, score); }
  static void TrackLevelFail(int level, int score) { TrackLevel("level_failed", level, score); }
  static void TrackAllLevelsComplete() { TrackEvent("completed_all_levels"); }

  static void TrackRewardedVideoStart(const std::string& placement, int level) {
    TrackVideo("rv_start", placement, level);
  }
  static void TrackRewardedVideoEnd(const std::string& placement, int level) { TrackVideo("rv_end", placement, level); }
  static void TrackRewardedVideoRewardReceived(const std::string& placement, int level) {
    TrackVideo("rv_reward_received", placement, level);
  }
  static void TrackRewardedVideoClick(const std::string& placement, int level) {
    TrackVideo("rv_click", placement, level);
  }

  /// No event is ever kept back.
  static void TrackCachedEvents() {}

 private:
  static void TrackLevel(const char* eventName, int level, int score);
  static void TrackVideo(const char* eventName, const std::string& placement, int level);

  void OnCreated() override;
  void OnPause(bool paused) override;
  Routine StartClient();
  void InitCallback();
  bool IsClientReady() const;

  /// Null while the adapter is not active.
  std::unique_ptr<NativeObject> client_;
};

}  // namespace nayvo
