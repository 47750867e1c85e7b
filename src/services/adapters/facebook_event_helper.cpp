/*
 * Runs the app-events client from a lasting object. OnCreated checks the channel and, on a store
 * channel, builds the client and starts a routine that initialises it once the ad mediation is
 * done. The client answers through InitCallback, and event calls all end in TrackEvent, which asks
 * the client whether it is ready each time.
 */
#include "services/adapters/facebook_event_helper.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "host/bridge/qz_native.h"
#include "services/adapters/ad_mediation.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {

void FacebookEventHelper::Init() {
  if (!Instance) Object::Create("__FACEBOOK_EVENT_HELPER__").Add<FacebookEventHelper>();
}

void FacebookEventHelper::OnCreated() {
  if (Instance) return;
  Instance = this;
  Scene::KeepAcrossLoads(GetObject());
  const std::string channel = QzNative::Instance().GetChannelName();
  IsGorvathVersion = channel == "APP_STORE" || channel == "GOOGLE_PLAY";
  if (!IsGorvathVersion) return;
  client_ = CallBridge::GetShell().NewObject(kClientClass);
  // Exposed before the routine starts, because initialize passes this object's name and this
  // handler's name as the address for the answer.
  Expose("InitCallback", [this] { InitCallback(); });
  Start(StartClient());
}

Routine FacebookEventHelper::StartClient() {
  co_await WaitForAdMediation("social network's");
  if (!IsClientReady()) client_->Call("initialize", {GetObject().name, "InitCallback"});
}

void FacebookEventHelper::InitCallback() {
  if (!IsClientReady()) return Log::Info("The social network's client failed to initialise");
  Log::Info("The social network's client is initialised");
  client_->Call("activateApp");
}

void FacebookEventHelper::OnPause(bool paused) {
  if (paused && IsClientReady()) client_->Call("activateApp");
}

// The null check comes first: on other channels client_ is never made, and all callers rely on
// getting false there.
bool FacebookEventHelper::IsClientReady() const { return client_ && NativeAs<bool>(client_->Call("isInitialized")); }

void FacebookEventHelper::TrackEvent(const std::string& eventName, Parameters parameters) {
  if (!Instance || !Instance->IsClientReady()) return Log::Info("The social network's client is not initialised");
  // Replaces a value that the caller passed under the same name.
  parameters["confversion"] = QuillmoorHelper::GetConfVersion();
  NativeArguments arguments = {eventName};
  for (const auto& [name, value] : parameters) arguments.insert(arguments.end(), {name, value});
  Instance->client_->Call("logAppEvent", arguments);
}

void FacebookEventHelper::TrackLevel(const char* eventName, int level, int score) {
  Parameters parameters = {{"level", std::to_string(level)}};
  // Zero is a real score and is sent: level 5 with score 0 gives level=5, rank=0, while score -1
  // gives level=5 alone.
  if (score >= 0) parameters["rank"] = std::to_string(score);
  TrackEvent(eventName, std::move(parameters));
}

void FacebookEventHelper::TrackVideo(const char* eventName, const std::string& placement, int level) {
  TrackEvent(eventName, {{"placement", placement}, {"level", std::to_string(level)}});
}

}  // namespace nayvo
