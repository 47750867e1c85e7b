#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "engine/time/clock.h"
#include "host/bridge/qz_native.h"
#include "host/crypt/crypt_utils.h"
#include "services/dormant/fission_system.h"
#include "services/dormant/reply.h"

namespace nayvo {
namespace {

using Reason = FissionSystem::FaildReason;

constexpr int kStatusOk = 200;
constexpr const char* kCodeOk = "0";
constexpr const char* kCodeWrongTime = "-600";

/// Neither queries nor replies are logged: they hold login codes and the player's ids.
void Fail(const FissionSystem::Failed& failed, Reason reason, const std::string& detail) {
  Log::Info("<color=red>FissionSystem Error is{}</color>", detail);
  if (failed) failed(reason);
}

}  // namespace

void FissionSystem::SendAsUser(const std::string& path, Parameters parameters, Success success, Failed failed) {
  if (userID.empty()) return Fail(failed, Reason::NotInit, " NotInit!");
  parameters["user_id"] = userID;
  SendGet(path, std::move(parameters), std::move(success), std::move(failed));
}

void FissionSystem::SendGet(const std::string& path, Parameters parameters, Success success, Failed failed) {
  if (!Inst) return Fail(failed, Reason::NotInit, " NotInit!");
  if (!Device::IsOnline()) return Fail(failed, Reason::NetworkNotReachable, " NetworkNotReachable!");
  const std::string URL = Settings::Address("referral.host", path);
  if (URL.empty()) return Fail(failed, Reason::SendError, ":no host in the settings");
  parameters.insert({
      {"device_id", QzNative::Instance().GetDeviceUID()},
      {"platform", "a"},
      {"package_name", GetPackageName()},
      {"version_code", GetVersionCode()},
      {"timestamp", std::to_string(std::llrint(Clock::Wall() * 1000))},
  });

  // The service signs the values as they are, before they are encoded for the wire.
  std::vector<std::string> plain;
  std::vector<std::string> encoded;
  for (const auto& [key, value] : parameters) {
    plain.push_back(key + "=" + value);
    encoded.push_back(key + "=" + Http::Escape(value));
  }
  const std::string SIGNKEY = Settings::Text("referral.signKey");
  encoded.push_back("sign=" + ToLower(CryptUtils::Md5(SIGNKEY + Join(plain, "&"))));
  Log::Info("{}", URL);
  Inst->Start(Get(URL + "?" + Join(encoded, "&"), std::move(success), std::move(failed)));
}

Routine FissionSystem::Get(std::string address, Success success, Failed failed) {
  const HttpRequest request{.url = address, .headers = {{"Content-Type", "application/json"}}};
  HttpResponse response;
  co_await Http::Fetch(request, response);
  if (!response.error.empty()) co_return Fail(failed, Reason::SendError, ":" + response.error);
  if (response.status != kStatusOk)
    co_return Fail(failed, Reason::ErrorResponseCode, fmt::format(" responseCode:{}", response.status));

  const Json reply = ParseReply(response.body);
  const std::string code = MemberText(reply, "code");
  if (code != kCodeOk)
    co_return Fail(failed, code == kCodeWrongTime ? Reason::ServerError_WrongTime : Reason::ServerError,
                   " code:" + code);
  if (!reply.contains("data")) Log::Info("Success,But No Data!");
  if (success) success(reply.value("data", Json()));
}

}  // namespace nayvo
