/*
 * Creates one lasting object whose routine waits for the ad mediation, then builds the attribution
 * client and starts it. The routine reads AppToken after the wait, so Init stores the token before
 * it creates the object. Until the routine sets Initialized, which it does last, events are logged
 * and dropped.
 */
#include "services/adapters/adjust_event_helper.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "host/bridge/qz_native.h"
#include "services/adapters/ad_mediation.h"

namespace nayvo {

void AdjustEventHelper::Init(const std::string& /*iOSAppToken*/, const std::string& googlePlayAppToken) {
  AppToken = googlePlayAppToken;
  if (!Instance) Object::Create("__ADJUST_EVENT_HELPER__").Add<AdjustEventHelper>();
}

void AdjustEventHelper::OnCreated() {
  if (Instance) return;
  Instance = this;
  Scene::KeepAcrossLoads(GetObject());
  Start(StartClient());
}

Routine AdjustEventHelper::StartClient() {
  co_await WaitForAdMediation("attribution");
  client_ = CallBridge::GetShell().NewObject(kClientClass);
  client_->Call("addSessionCallbackParameter", {"brume_uid", QzNative::Instance().GetDeviceUID()});
  if (!AppToken.empty()) {
    client_->Call("configure", {AppToken, "production", /*allowSuppressLogLevel=*/true});
    client_->Call("setLogLevel", {"suppress"});
    client_->Call("setSendInBackground", {true});
    client_->Call("start");
  }
  Initialized = true;
}

void AdjustEventHelper::TrackAdjustEvent(const std::string& eventToken,
                                         const std::map<std::string, std::string>& parameters) {
  if (!Instance || !Instance->Initialized) return Log::Info("An attribution event came before its client was ready");
  NativeArguments arguments = {eventToken};
  // Names and values alternate after the token, in the order of the names: {a: 1, b: 2} goes out
  // as token, a, 1, b, 2.
  for (const auto& [name, value] : parameters) arguments.insert(arguments.end(), {name, value});
  Instance->client_->Call("trackEvent", arguments);
}

}  // namespace nayvo
