#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace nayvo {

/// A widget that offers a reward for real-name verification. The offer is withdrawn: the widget removes itself in its
/// first frame, and nothing starts the steps below.
class RealNameAuthentication : public Component {
 public:
  static constexpr int RewardNum = 500;
  static constexpr const char* IsGetRewardKey = "IsGetReward";
  static constexpr const char* IsAuthenticationSuccessKey = "IsAuthenticationSuccess";
  static constexpr const char* AuthenticationSuccessDateKey = "AuthenticationSuccessDate";

  static bool IsShow() { return false; }

  /// Takes the reward when it is ready, and otherwise opens the shell's verification screen.
  void OnButton();
  // For the bridge's two real-name events.
  void AuthenticationSuccess();
  static void UserCloseSDKUI();
  /// Shows how things stand: the reward is ready from the day after the verification.
  void DoAuthenticationSuccess(bool isclick);

 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override;
  void OnRemoved() override;
  void GetReward();
  void PingPong(float d);

  Handle<nayvo::Button> Button;
  Handle<Text> RewardText;
  Handle<Object> getReward;
  Handle<Object> tips;
  bool IsAuthentication = false;
  Vec3 localScale{1};
};

}  // namespace nayvo
