#include "services/dormant/five_star_rate.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/preferences.h"
#include "engine/scene/fields.h"
#include "engine/scene/motion.h"
#include "engine/time/local_time.h"
#include "host/bridge/qz_native.h"
#include "services/dormant/reply.h"

namespace nayvo {
namespace {

constexpr float kPopTime = 0.3f;
constexpr float kCloseButtonTime = 0.5f;

}  // namespace

NAYVO_COMPONENT(FiveStarRate);

void FiveStarRate::Load(const Fields& fields) {
  fields.Read("GoldImg", GoldImg);
  fields.Read("close", close);
  fields.Read("open", open);
  fields.Read("jiangliNum", jiangliNum);
}

bool FiveStarRate::IsShowRate() {
  const std::string channel = QzNative::Instance().GetChannelName();
  const bool offered = channel == "OPPO" || channel == "VIVO" || channel == "TAPTAP";
  if (!offered || HasClose || Preferences::GetInt(RATE_KEY) == 1) return false;
  const Json model = ParseReply(QzNative::Instance().CallAction_Retstr(NativeAction::FiveStarRewardInfo));
  data = {model.value("ifButtShow", Json()) == true, ParseInt(MemberText(model, "buttCloseCountdown")).value_or(0)};
  return data->ifButtShow;
}

Routine FiveStarRate::Appear() {
  const Vec3 fullSize = GetObject().LocalScale();
  GetObject().SetLocalScale(Vec3(0));
  close->GetObject().SetLocalScale(Vec3(0));
  if (!IsShowRate()) co_return GetObject().Destroy();
  jiangliNum->text = std::to_string(RewardNum);
  co_await Motion::Scale(GetObject(), fullSize, kPopTime);

  open->onClick.Add(this, [this] { OpenStore(); });
  co_await Seconds(data->buttCloseCountdown);
  close->onClick.Add(this, [this] { Start(Disappear()); });
  Motion::Scale(close->GetObject(), Vec3(1), kCloseButtonTime);
}

void FiveStarRate::OpenStore() {
  if (!QzNative::Instance().IsNetworkAvailable()) return QzNative::Instance().ShowMessageBox("网络未连接");
  if (!IsShowRate()) return;
  IsClick = true;
  QzNative::Instance().OpenURL("market://details?id=com.vexo.nayvo", false);
}

Routine FiveStarRate::Disappear() {
  co_await Motion::Scale(GetObject(), Vec3(0), kPopTime);
  HasClose = true;
  GetObject().Destroy();
}

void FiveStarRate::OnPause(bool paused) {
  if (paused) return Preferences::SetString(RATE_TIME_KEY, LocalTime::Format(LocalTime::Now()));
  if (!IsShowRate() || !std::exchange(IsClick, false)) return;
  const std::optional<double> left = LocalTime::Parse(Preferences::GetString(RATE_TIME_KEY));
  if (!left) return;
  if (LocalTime::Now() - *left < REWARD_TIME)
    return QzNative::Instance().ShowMessageBox("评论失败，请完成五星好评后领取！");
  Preferences::SetInt(RATE_KEY, 1);
  Preferences::Save();
  GetObject().Destroy();
  Log::Info("===> Reward 5 star rate");
}

}  // namespace nayvo
