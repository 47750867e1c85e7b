#include "services/dormant/exception_handler_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/time/clock.h"
#include "engine/time/local_time.h"
#include "host/bridge/qz_native.h"
#include "services/remoteconfig/ab_test.h"

namespace nayvo {
namespace {

constexpr const char* kErrorCode = "0";
constexpr const char* kExceptionCode = "4";
constexpr int kLastValue = 8;
constexpr const char* dataFmt = "{:<30}";
constexpr const char* prefix = "GMT";

std::string ConfVersion() {
  return AbTest::IsOpenABTest ? AbTest::confVersion : fmt::format("{:0<4}", ReplaceAll(Device::AppVersion(), ".", ""));
}

/// The service expects the padding, and the seconds that only a half-hour zone keeps.
std::string TimeZone() {
  const int offset = Clock::UtcOffset();
  const std::string span = (offset < 0 ? "-" : "") + LocalTime::Format(std::abs(offset), "%H:%M:%S");
  return std::string(prefix) + (offset < 0 ? "" : "+") + ReplaceAll(fmt::format(dataFmt, span), ":00:00", ":00");
}

}  // namespace

std::string ExceptionHandlerData::Packages(Log::Level type, const std::string& message, const std::string& stackTrace) {
  Json record = {
      {"udid", QzNative::Instance().GetDeviceUID()},
      {"appId", "com.vexo.nayvo"},
      {"deviceType", "Android"},
      {"channel", QzNative::Instance().GetChannelName()},
      {"version", Device::AppVersion()},
      {"confVersion", ConfVersion()},
      {"logType", "crash"},
      {"logContent", stackTrace},
      {"deviceModel", Device::Model()},
      {"osVersion", Device::OperatingSystem()},
      {"localTime", LocalTime::Format(LocalTime::Now())},
      {"localTimeZone", TimeZone()},
      {"v1", type == Log::Level::Exception ? kExceptionCode : kErrorCode},
      {"v2", message},
  };
  for (int unused = 3; unused <= kLastValue; ++unused) record[fmt::format("v{}", unused)] = "";
  return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace nayvo
