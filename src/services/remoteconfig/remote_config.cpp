#include "services/remoteconfig/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/preferences.h"
#include "host/files/file_helper.h"

namespace nayvo {

std::optional<std::string> RemoteConfig::GetRemoteConfigValue(const std::string& key) {
  ReadLocalConfigInfo();
  if (std::string fetched = Preferences::GetString(prefPrefix + key); !fetched.empty()) {
    Log::Info("RemoteConfig {} is {}", key, fetched);
    return fetched;
  }
  if (const auto found = defaultValueDict->find(key); found != defaultValueDict->end()) {
    Log::Info("RemoteConfig {} is {} by default", key, found->second);
    return found->second;
  }
  Log::Info("RemoteConfig has no value for {}", key);
  return std::nullopt;
}

int RemoteConfig::GetRemoteConfigIntValue(const std::string& key) {
  return ParseInt(GetRemoteConfigValue(key).value_or("")).value_or(0);
}

float RemoteConfig::GetRemoteConfigFloatValue(const std::string& key) {
  return ParseFloat(GetRemoteConfigValue(key).value_or("")).value_or(0);
}

bool RemoteConfig::IsInited() { return Preferences::GetInt(remoteConfigInitKey) == 1; }

void RemoteConfig::ReadLocalConfigInfo() {
  if (defaultValueDict) return;
  defaultValueDict.emplace();
  try {
    for (const Json& entry : FileHelper::ReadStreamingAssetsPlistArray(localConfigFile)) {
      defaultValueDict->emplace(entry.at("ConfigId").get<std::string>(), entry.at("DefaultValue").get<std::string>());
    }
  } catch (const std::exception& error) {
    defaultValueDict->clear();
    Log::Warning("{}: {}", localConfigFile, error.what());
  }
}

}  // namespace nayvo
