#include "services/dormant/anti_addict_system.h"

#include <nlohmann/json.hpp>

#include "engine/app/frame_loop.h"
#include "engine/core/json.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "services/dormant/channel_service.h"

namespace nayvo {
namespace {

void SaveVerified(bool verified) {
  Preferences::SetInt(AntiAddictSystem::IsAuthenticationName, verified ? 1 : 0);
  Preferences::Save();
}

void RunOnce(Action& slot) {
  if (const Action callback = std::exchange(slot, nullptr)) callback();
}

}  // namespace

void AntiAddictSystem::Create() {
  if (!Inst) Inst = Object::Create(kObjectName).Add<AntiAddictSystem>();
}

void AntiAddictSystem::OnCreated() {
  Scene::KeepAcrossLoads(GetObject());
  Expose("IdAuthSuccess", IdAuthSuccess);
  Expose("IdAuthFailed", IdAuthFailed);
  Expose("ClearDataFinish", ClearDataFinish);
  Expose("PlayRestricted", PlayRestricted);
  Expose("JuvenilesAntiAddictNotify", JuvenilesAntiAddictNotify);
}

bool AntiAddictSystem::IsAuthentication() { return Preferences::GetInt(IsAuthenticationName) == 1; }
bool AntiAddictSystem::IsOpenAuthentication() { return NativeAs<bool>(CallChannelService("isAllowIdAuth")); }
bool AntiAddictSystem::IsOpenWriteOff() { return NativeAs<bool>(CallChannelService("isAllowWriteOff")); }
void AntiAddictSystem::OpenAuthentication() { CallChannelService("medDoIdAuth"); }

void AntiAddictSystem::DoAuthentication(const std::string& name, const std::string& idNum, Action success,
                                        Action failed) {
  if (name.empty() || idNum.empty()) return RunOnce(failed);
  DoAuthentication_Success = std::move(success);
  DoAuthentication_Failed = std::move(failed);
  const Json identity = {{"name", name}, {"idNum", idNum}};
  CallChannelService("doIdAuth", {identity.dump(-1, ' ', false, Json::error_handler_t::replace)});
}

void AntiAddictSystem::ClearData() {
  SaveVerified(false);
  CallChannelService("clearData");
}

void AntiAddictSystem::IdAuthSuccess() {
  SaveVerified(true);
  RunOnce(DoAuthentication_Success);
}

void AntiAddictSystem::IdAuthFailed() { RunOnce(DoAuthentication_Failed); }

void AntiAddictSystem::ClearDataFinish() {
  Preferences::DeleteAll();
  Preferences::Close();  // So that nothing of the deleted account is written again on the way out.
  FrameLoop::RequestQuit();
}

}  // namespace nayvo
