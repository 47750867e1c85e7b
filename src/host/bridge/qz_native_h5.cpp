/*
 * Gives a web page its own platform name, channel name and device id, and keeps the banner state
 * without a shell to ask.
 */
#include "host/bridge/qz_native_h5.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"

namespace nayvo {
namespace {

constexpr const char* kDeviceIdKey = "H5_DEVICE_ID";

std::string NewGuid() {
  std::string guid = Device::NewRandomId();
  // The positions count the dashes already inserted, so they must go in ascending order. An id of
  // 32 characters is split into groups of 8, 4, 4, 4 and 12.
  for (const size_t dash : {8, 13, 18, 23}) guid.insert(dash, "-");
  return guid;
}

}  // namespace

QzNative_H5::QzNative_H5() {
  const std::string answer = QzNative_H5::CallAction_Retstr(NativeAction::GetWebPlatform);
  // An empty answer or "0" keeps the default "browser", which `GetChannelName` turns into
  // "TORVANE_H5". The inherited answer "unknown" gives "UNKNOWN_H5".
  if (!answer.empty() && answer != "0") WebGL_Platform = ToLower(answer);
}

void QzNative_H5::CallAction_Void_Callback(int action, int, const std::string& param,
                                           CallbackDelegate callbackDelegate) {
  Log::Info("CallAction_Void_Callback: {}, param:{}", action, param);
  last_callback_delegate = std::move(callbackDelegate);
}

void QzNative_H5::StartBanner() { throw Error("StartBanner is not implemented for a web page"); }

void QzNative_H5::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  if (s_started) Log::Info("show ads.");
  s_adIsVisible = s_started;
  QzNative_Actions::ShowBanner(adsId, adSize, x, y);
}

std::string QzNative_H5::GetChannelName() {
  return (WebGL_Platform.empty() || WebGL_Platform == "browser" ? "TORVANE" : ToUpper(WebGL_Platform)) + "_H5";
}

std::string QzNative_H5::GetDeviceUID() {
  if (Preferences::GetString(kDeviceIdKey).empty()) {
    // Saved at once, so that the next run finds the same id instead of making a new one.
    Preferences::SetString(kDeviceIdKey, NewGuid());
    Preferences::Save();
  }
  return Preferences::GetString(kDeviceIdKey);
}

}  // namespace nayvo
