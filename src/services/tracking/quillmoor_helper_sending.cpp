#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "engine/time/clock.h"
#include "host/crypt/crypt_utils.h"
#include "services/consent/gdpr.h"
#include "services/tracking/dq_broken_network_log.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {
namespace {

constexpr const char* kTrackPath = "/v1/track/";
constexpr size_t kMostValues = 8;
/// Unscaled seconds that a batch collects.
constexpr float SEND_GAP_TIME = 2;
/// Attempts at a post, the first one included.
constexpr int RESEND_NUM = 2;
constexpr int kStatusOk = 200;

bool IsServerError(const HttpResponse& response) { return response.status / 100 == 5; }

void LogOutcome(const std::string& envelope, const HttpResponse& response) {
  if (!response.error.empty()) {
    Log::Info("DQ error is :{}", response.error);
  } else if (response.status != kStatusOk) {
    Log::Info("DQ Server error{} is :{},{}", IsServerError(response) ? 1 : 2, response.status, response.body);
  } else if (!response.body.empty()) {
    Log::Info("DQ Server response error is:{}", response.body);
  } else {
    Log::Info("<color=#00FF00>DQ request successed:</color>{}", envelope);
  }
}

/// `what` names the records in the log.
void KeepOffline(const std::string& records, const std::string& what) {
  DqBrokenNetworkLog::AddNewLog(records);
  Log::Info("<color=#00FF00>网络异常,暂缓发送:{}</color>", what);
}

}  // namespace

std::string QuillmoorHelper::Address(const std::string& path) { return Settings::Address("tracking.host", path); }

std::string QuillmoorHelper::Sign(const std::string& text) { return ToLower(CryptUtils::Md5(text + AppKey)); }

bool QuillmoorHelper::Accepts(const EventValues& values) {
  if (!Instance) {
    Log::Warning("未正确初始化[QuillmoorHelper],请在游戏启动调用QuillmoorHelper.Init!此次操作将不做统计!");
    return false;
  }
  if (values.size() > kMostValues) {
    Log::Warning("Quillmoor 统计参数不能超过8个!此次操作将不做统计!");
    return false;
  }
  return !Address(kTrackPath).empty();
}

void QuillmoorHelper::Track(const std::string& name, const EventValues& values) {
  if (!Gdpr::DQIsOpen() || !Accepts(values)) return;
  Device::IsOnline() ? Instance->SaveJson(name, values) : KeepOffline(ToJson(name, values), name);
}

void QuillmoorHelper::TrackJust(const std::string& name, const EventValues& values) {
  if (!Gdpr::DQIsOpen()) return;
  if (!inited) {
    Log::Info("RemoteConfig - Event Before Initialization. Return.");
    return list.push_back({name, values});
  }
  if (!Accepts(values)) return;
  Device::IsOnline() ? Instance->DoSend(ToJson(name, values), false) : KeepOffline(ToJson(name, values), name);
}

void QuillmoorHelper::ResendTrackDQEvent(const std::string& records) {
  Log::Info("<color=#00FF00>RESEND-TRACK-DQ-EVENT:</color>\n{}", records);
  Instance->DoSend(records, false);
}

void QuillmoorHelper::SaveJson(const std::string& name, const EventValues& values) {
  std::string& batch = IsSending ? WAIT_JSON : SEND_JSON;
  if (!batch.empty()) batch += ',';
  batch += ToJson(name, values);
}

void QuillmoorHelper::OnFrame() {
  if (IsSending || SEND_JSON.empty()) return;
  CostTime += Clock::UnscaledDelta();
  if (CostTime >= SEND_GAP_TIME) TimeSend();
}

void QuillmoorHelper::TimeSend() {
  if (IsSending || SEND_JSON.empty()) return;
  CostTime = 0;
  IsSending = true;
  DoSend(SEND_JSON, true);
}

void QuillmoorHelper::ResetSend() {
  IsSending = false;
  SEND_JSON = std::exchange(WAIT_JSON, "");
}

void QuillmoorHelper::DoSend(const std::string& records, bool batch) {
  Post({.envelope = Envelope(records), .records = records, .batch = batch});
}

void QuillmoorHelper::Post(const Posting& posting) {
  Log::Info("POST网络状态:{}", NetworkName());
  if (!Device::IsOnline()) {
    KeepOffline(posting.records, posting.envelope);
    if (posting.batch) ResetSend();
    return;
  }
  Log::Info("{}", posting.envelope);
  const float TIME_OUT = Settings::Number("tracking.timeoutSeconds");
  HttpRequest request{
      .url = Address(kTrackPath + Http::Escape(AppID)),
      .body = posting.envelope,
      .headers = {{"Content-Type", "application/json"}, {"sign", Sign(posting.envelope)}},
      .timeout = TIME_OUT,
  };
  Http::Send(this, std::move(request), [this, posting](const HttpResponse& response) { OnPosted(posting, response); });
}

void QuillmoorHelper::OnPosted(const Posting& posting, const HttpResponse& response) {
  LogOutcome(posting.envelope, response);
  const bool mayPass = response.error.empty() ? IsServerError(response) : response.error == HttpResponse::kTimeout;
  if (mayPass) return CheckResend(posting);
  if (posting.batch) ResetSend();
}

void QuillmoorHelper::CheckResend(Posting posting) {
  if (++posting.attempt < RESEND_NUM) {
    Log::Info("DQ Resend");
    return Post(posting);
  }
  Log::Info("Stop DQ Resend");
  if (posting.batch) ResetSend();
}

}  // namespace nayvo
