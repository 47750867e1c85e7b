#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/io/call_bridge.h"
#include "engine/scene/component.h"

namespace nayvo {

/// Starts the attribution service's client and hands it events by token. Events from before that are dropped.
class AdjustEventHelper : public Component {
 public:
  /// The shell's class for the client.
  static constexpr const char* kClientClass = "nayvo.AttributionClient";

  static inline std::string AppToken;
  static inline Handle<AdjustEventHelper> Instance;
  bool Initialized = false;

  static void Init(const std::string& iOSAppToken, const std::string& googlePlayAppToken);
  static void TrackAdjustEvent(const std::string& eventToken,
                               const std::map<std::string, std::string>& parameters = {});

 private:
  void OnCreated() override;
  Routine StartClient();

  std::unique_ptr<NativeObject> client_;
};

}  // namespace nayvo
