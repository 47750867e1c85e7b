#include "services/dormant/fission_system.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "services/dormant/channel_service.h"
#include "services/dormant/reply.h"

namespace nayvo {
namespace {

constexpr const char* kLadderMission = "rewardvideo";

std::string LadderId() { return Settings::Text("referral.ladderId"); }

/// Saves the binding when the data shows one.
bool NoteBinding(const Json& data) {
  const auto has = [&data](const char* key) { return data.contains(key) && !data.at(key).is_null(); };
  if (!has("wechat_openid") || !has("wechat_appid")) return false;
  Preferences::SetInt(FissionSystem::BINDWECHAT, 1);
  Preferences::Save();
  return true;
}

}  // namespace

void FissionSystem::Create() {
  if (!Inst && !Scene::Find(kObjectName)) Object::Create(kObjectName).Add<FissionSystem>();
}

void FissionSystem::OnCreated() { Expose("WeChatAuthCallback", WeChatAuthCallback); }

void FissionSystem::OnFirstFrame() {
  Inst = this;
  Scene::KeepAcrossLoads(GetObject());
}

std::string FissionSystem::GetPackageName() { return Settings::Text("referral.packageName"); }
bool FissionSystem::IsBindWechat() { return Preferences::GetInt(BINDWECHAT) == 1; }

void FissionSystem::GuestRegister(Success success, Failed failed) {
  SendGet("/app_login/api/v1/register", {}, success, failed);
}

void FissionSystem::GetUserInfo(Success success, Failed failed) {
  if (Inst) userID = Preferences::GetString(USERIDNAME);
  if (!userID.empty()) return SendAsUser("/app_login/api/v1/user_info", {}, success, failed);
  GuestRegister([success, failed](const Json& data) { RegisterCallBack(data, success, failed); }, failed);
}

void FissionSystem::RegisterCallBack(const Json& data, const Success& GetUserInfoCallBack, const Failed& failed) {
  const std::string id = MemberText(data, "id");
  if (id.empty()) {
    if (failed) failed(FaildReason::ServerError);
    return;
  }
  userID = id;
  Preferences::SetString(USERIDNAME, userID);
  Preferences::Save();
  NoteBinding(data);
  if (GetUserInfoCallBack) GetUserInfoCallBack(data);
}

void FissionSystem::BindWechat(Success success, Failed failed) {
  SendAsUser("/app_login/api/v1/bind", {{"app_id", app_id}, {"bind_type", "wechat"}, {"bind_code", bind_code}}, success,
             failed);
}

void FissionSystem::GetLadderInfo(Success success, Failed failed) {
  SendAsUser("/ladder/api/v1/mission/get", {}, success, failed);
}

void FissionSystem::GetLadderPercent(Success success, Failed failed) {
  SendAsUser("/ladder/api/v1/packet/get", {{"ladder_id", LadderId()}}, success, failed);
}

void FissionSystem::SubmitLadderPercent(const std::string& packet_id, Success success, Failed failed) {
  SendAsUser("/ladder/api/v1/mission/submit",
             {{"ladder_id", LadderId()}, {"packet_id", packet_id}, {"mission_id", kLadderMission}}, success, failed);
}

void FissionSystem::GetStimulateInfo(Success success, Failed failed) {
  SendAsUser("/mission/api/v1/get_info", {}, success, failed);
}

void FissionSystem::SubmitStimulate(const std::string& mission_id, Success success, Failed failed) {
  SendAsUser("/mission/api/v1/submit", {{"mission_id", mission_id}}, success, failed);
}

void FissionSystem::GetRedPacketInfo(Success success, Failed failed) {
  SendAsUser("/withdraw/api/v1/get_info", {}, success, failed);
}

void FissionSystem::LadderWithdraw(const std::string& packet_id, Success success, Failed failed) {
  if (AwaitBinding(LadderWithdraw, packet_id, success, failed)) return;
  SendAsUser("/withdraw/api/v1/ladder_withdraw",
             {{"ladder_id", LadderId()}, {"packet_id", packet_id}, {"user_degree", "0"}, {"pay_remark", ""}}, success,
             failed);
}

void FissionSystem::RedPacketWithdraw(const std::string& mission_id, Success success, Failed failed) {
  if (AwaitBinding(RedPacketWithdraw, mission_id, success, failed)) return;
  SendAsUser("/withdraw/api/v1/request_wxpay_withdraw", {{"mission_id", mission_id}, {"pay_remark", ""}}, success,
             failed);
}

bool FissionSystem::AwaitBinding(Withdrawal withdrawal, const std::string& id, const Success& success,
                                 const Failed& failed) {
  // Without a user the request fails at once, bound or not.
  if (userID.empty() || IsBindWechat()) return false;
  BindWechatDoSomeThing = withdrawal;
  BindWechatCallBack_id = id;
  BindWechatCallBack_Success = success;
  BindWechatCallBack_Failed = failed;
  CallChannelService("doWeChatLogin");
  return true;
}

void FissionSystem::WeChatAuthCallback(const std::string& json) {
  Log::Info("微信端获取数据:");
  const Json answer = ParseReply(json);
  app_id = MemberText(answer, "appid");
  bind_code = MemberText(answer, "code");
  const Failed failed = BindWechatCallBack_Failed;
  if (!app_id.empty() && !bind_code.empty()) return BindWechat(BindWechatCallBack, failed);
  if (failed) failed(FaildReason::ServerError);
}

void FissionSystem::BindWechatCallBack(const Json& data) {
  if (!NoteBinding(data) || !BindWechatDoSomeThing) return;
  std::exchange(BindWechatDoSomeThing, nullptr)(BindWechatCallBack_id,
                                                std::exchange(BindWechatCallBack_Success, nullptr),
                                                std::exchange(BindWechatCallBack_Failed, nullptr));
}

}  // namespace nayvo
