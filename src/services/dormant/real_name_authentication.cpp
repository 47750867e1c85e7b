#include "services/dormant/real_name_authentication.h"

#include "data/save/game_setting.h"
#include "engine/scene/fields.h"
#include "engine/scene/motion.h"
#include "engine/time/local_time.h"
#include "host/bridge/qz_native.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {
namespace {

enum Certification { kAsked, kVerified, kRewarded, kFirstSeen };

constexpr float kPulseSize = 0.2f;
constexpr float kPulseTime = 0.5f;

void Report(Certification step) { QuillmoorHelper::Track("certification", {static_cast<int>(step)}); }

}  // namespace

NAYVO_COMPONENT(RealNameAuthentication);

void RealNameAuthentication::Load(const Fields& fields) {
  fields.Read("Button", Button);
  fields.Read("RewardText", RewardText);
  fields.Read("getReward", getReward);
  fields.Read("tips", tips);
}

void RealNameAuthentication::OnFirstFrame() {
  localScale = GetObject().LocalScale();
  GetObject().SetLocalScale(Vec3(0));
  GetObject().Destroy();
}

void RealNameAuthentication::OnRemoved() {
  QzNative::Instance().OnRealNameAuthenticationSuceess.Remove(this);
  QzNative::Instance().OnRealNameAuthenticationUIClose.Remove(this);
}

void RealNameAuthentication::OnButton() {
  if (!tips->IsActive()) return GetReward();
  Report(kAsked);
  QzNative::Instance().CallAction_Void(NativeAction::ShowRealNameAuthentication);
}

void RealNameAuthentication::AuthenticationSuccess() {
  IsAuthentication = true;
  GameSetting::SetConfig(IsAuthenticationSuccessKey, 1);
  DoAuthenticationSuccess(true);
  Report(kVerified);
}

void RealNameAuthentication::UserCloseSDKUI() {
  GameSetting::SetConfig(AuthenticationSuccessDateKey, LocalTime::Format(LocalTime::Now()));
}

void RealNameAuthentication::DoAuthenticationSuccess(bool isclick) {
  const auto verified = LocalTime::Parse(GameSetting::GetConfig(AuthenticationSuccessDateKey, ""));
  const bool ready = IsAuthentication && verified && LocalTime::Day(*verified) < LocalTime::Day(LocalTime::Now());
  tips->SetActive(!ready);
  getReward->SetActive(ready && !isclick);
  if (ready) return isclick ? GetReward() : PingPong(kPulseSize);
  if (!IsAuthentication) return;
  if (!verified) {
    UserCloseSDKUI();
    Report(kFirstSeen);
  } else if (isclick) {
    QzNative::Instance().ShowMessageBox("明天登陆游戏即可领取奖励！");
  }
}

void RealNameAuthentication::GetReward() {
  Report(kRewarded);
  GameSetting::SetConfig(IsGetRewardKey, 1);
  GetObject().Destroy();
}

void RealNameAuthentication::PingPong(float d) {
  Motion::Scale(GetObject(), localScale + d, kPulseTime).SetEase(Ease::Linear).OwnedBy(this).OnComplete([this, d] {
    PingPong(-d);
  });
}

}  // namespace nayvo
