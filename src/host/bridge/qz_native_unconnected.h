#pragma once

#include "host/bridge/qz_native_actions.h"

namespace nayvo {

/// What the variants without a shell share: requests go nowhere, and every question is answered with "unknown".
class QzNative_Unconnected : public QzNative_Actions {
 public:
  void SetTorvaneNativeAndroidVersion(int) override {}
  void CallAction_Void(int, const std::string& = "") override {}
  std::string CallAction_Retstr(int, const std::string& = "") override { return "unknown"; }

  Vec2 GetBannerRealSize(char adSize) override {
    switch (adSize) {
      case '1': return {320, 50};
      case '2': return {300, 250};
      case '3': return {468, 60};
      case '4': return {728, 90};
      default: return {0, 0};
    }
  }
};

}  // namespace nayvo
