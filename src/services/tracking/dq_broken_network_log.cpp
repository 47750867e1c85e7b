#include "services/tracking/dq_broken_network_log.h"

#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/scene/object.h"
#include "services/consent/gdpr.h"

namespace nayvo {
namespace {

constexpr const char* kQueueKey = "DQJsonName";
constexpr const char* kItemEnd = "+++";

}  // namespace

void DqBrokenNetworkLog::Init(Object& parent, ResendCallback resend) {
  if (Inst) return;
  Resend = resend;
  Inst = Object::Create("", &parent).Add<DqBrokenNetworkLog>();
}

void DqBrokenNetworkLog::OnCreated() {
  for (std::string& item : Split(Preferences::GetString(kQueueKey), kItemEnd)) {
    if (!item.empty()) jsonList.push_back(std::move(item));
  }
}

void DqBrokenNetworkLog::AddNewLog(const std::string& text) {
  if (jsonList.size() >= SaveMaxNum) jsonList.pop_front();
  jsonList.push_back(text);
  if (Inst) Save();
}

void DqBrokenNetworkLog::AddNewLog(const std::string& error, const std::string& text) {
  if (Resend && error != "400 Bad Request") Resend(text);
}

void DqBrokenNetworkLog::Save() {
  std::string saved;
  for (const std::string& item : jsonList) saved.append(item).append(kItemEnd);
  Preferences::SetString(kQueueKey, saved);
  Preferences::Save();
}

void DqBrokenNetworkLog::OnFrame() {
  if (jsonList.empty() || !Resend || !Device::IsOnline() || !Gdpr::DQIsOpen()) return;
  for (size_t left = std::min(jsonList.size(), SendNumPer); left > 0; --left) {
    const std::string item = std::move(jsonList.front());
    jsonList.pop_front();
    if (!item.empty()) Resend(item);
  }
  Save();
}

void DqBrokenNetworkLog::OnPause(bool paused) {
  if (paused) Save();
}

void DqBrokenNetworkLog::OnRemoved() {
  Save();
  jsonList.clear();
  Resend = nullptr;
}

}  // namespace nayvo
