#include <cmath>
#include <nlohmann/json.hpp>

#include "data/save/user_data.h"
#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/time/clock.h"
#include "host/bridge/qz_native.h"
#include "host/settings/setting_reader.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {
namespace {

constexpr const char* kSequenceKey = "QuillmoorSeq";
constexpr int kLastSequenceNumber = 1'000'000;

/// A device's texts need not be valid UTF-8.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json DeviceProperties() {
  const GraphicsInfo& graphics = Device::graphics;
  return {
      {"$os", Device::OperatingSystem()},    {"$device_name", Device::Name()},
      {"$device_model", Device::Model()},    {"$cpu_type", Device::ProcessorType()},
      {"$memory", Device::SystemMemoryMb()}, {"$gpu_name", graphics.name},
      {"$gpu_memory", graphics.memoryMb},    {"$gpu_type", graphics.type},
      {"$gpu_version", graphics.version},    {"$language", ToLower(SettingReader::LanguageName())},
      {"$screen_width", Screen::width},      {"$screen_height", Screen::height},
  };
}

/// Each run of numbers as its first and its length, in hexadecimal: 1, 2, 3, 4, 5, 7, 10 is "1-5|7|A".
std::string ListRuns(const std::vector<int>& numbers) {
  std::vector<std::string> runs;
  for (size_t first = 0, length = 1; first < numbers.size(); first += length) {
    for (length = 1; first + length < numbers.size(); ++length) {
      if (numbers[first + length] != numbers[first + length - 1] + 1) break;
    }
    runs.push_back(length == 1 ? fmt::format("{:X}", numbers[first])
                               : fmt::format("{:X}-{:X}", numbers[first], length));
  }
  return Join(runs, "|");
}

}  // namespace

std::string QuillmoorHelper::ToJson(const std::string& name, const EventValues& values) {
  Json record = {
      {"$action", name},
      {"$time", std::llrint(Clock::Wall())},
      {"$seq", GetSeq()},
      {"$network_type", Device::reachability == NetworkReachability::ReachableViaLocalAreaNetwork ? "WIFI" : "4G"},
      {"$app_version", Device::AppVersion()},
      {"$conf_version", GetConfVersion()},
  };
  for (size_t i = 0; i < values.size(); ++i) record[fmt::format("v{}", i + 1)] = values[i].text;
  if (name == "$install") record["$props"] = DeviceProperties();
  record["level"] = QuillmoorHelperLevel(name);
  const std::string text = Dump(record);
  Log::Info("<color=#00FF00>TRACK-DQ-EVENT:</color> <color=#F020F0>{}</color>\nUID:{},{}", name,
            QzNative::Instance().GetDeviceUID(), text);
  return text;
}

std::string QuillmoorHelper::Envelope(const std::string& records) const {
  return fmt::format(R"({{"$uid":{},"$client":"Android","$timezone":{},"$events":[{}]}})",
                     Dump(QzNative::Instance().GetDeviceUID()), Dump(GetLocalTimeZone()), records);
}

std::int64_t QuillmoorHelper::GetSeq() {
  const int stored = Preferences::GetInt(kSequenceKey, 1);
  const int number = stored > kLastSequenceNumber ? 1 : stored;
  Preferences::SetInt(kSequenceKey, number + 1);
  Preferences::Save();
  return number;
}

std::string QuillmoorHelper::GetLocalTimeZone() const {
  const int minutes = Clock::UtcOffset() / 60;
  const int hours = minutes / 60;
  return fmt::format("GMT{}{:02}:{:02}", hours < 0 ? '-' : '+', std::abs(hours), std::abs(minutes % 60));
}

int QuillmoorHelper::QuillmoorHelperLevel(const std::string& name) {
  const bool isAd = name == "interstitial" || name == "rewardedVideo";
  const bool isSession = name == "$login" || name == "background" || name == "$session";
  const bool inLevel = !isSession && (isAd ? playAdsGameState : gamestate) == GameState::InTheGame;
  return inLevel ? UserData::Single().currTempLevel() : UserData::Single().maxUnlockLevel();
}

const char* QuillmoorHelper::NetworkName() {
  if (QzNative::Instance().IsWifiNetworkAvailable()) return "ReachableViaLocalAreaNetwork";
  return QzNative::Instance().IsNetworkAvailable() ? "ReachableViaCarrierDataNetwork" : "NotReachable";
}

void QuillmoorHelper::TrackADS(const std::string& eventName, int actionID, int originID, AdsFailReason failed) {
  constexpr const char* kReasons[] = {"", "NetworkNotReachable", "NotReady", "UserCancel", "Timeout", "Cooldown"};
  Track(eventName, {actionID, originID, kReasons[static_cast<int>(failed)], NetworkName()});
}

void QuillmoorHelper::TrackDeviceInfo() {
  const GraphicsInfo& graphics = Device::graphics;
  TrackJust("deviceinfo",
            {Device::Model(), Device::OperatingSystem(), Device::SystemMemoryMb(), graphics.name, graphics.memoryMb,
             graphics.type, ListRuns(graphics.textureFormats),
             fmt::format("{}|{}|{}", graphics.maxTextureSize, graphics.shaderLevel, Device::ProcessorType())});
}

}  // namespace nayvo
