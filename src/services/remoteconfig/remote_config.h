#pragma once

#include <map>
#include <optional>
#include <string>

namespace nayvo {

/// Configuration by key. A value that the shell has fetched and stored wins over the packaged default.
class RemoteConfig {
 public:
  /// A fetched value is the preference text of this prefix and its key.
  static constexpr const char* prefPrefix = "rmtcfg_";
  static constexpr const char* remoteConfigInitKey = "rmtcfg_inited";
  static constexpr const char* localConfigFile = "store/remoteconfig.plist";

  static std::optional<std::string> GetRemoteConfigValue(const std::string& key);
  /// 0 when there is no value or it is not a number.
  static int GetRemoteConfigIntValue(const std::string& key);
  static float GetRemoteConfigFloatValue(const std::string& key);

  /// Whether the shell has fetched the remote values.
  static bool IsInited();

  /// Loads the defaults once. A missing or broken file holds none.
  static void ReadLocalConfigInfo();

 private:
  static inline std::optional<std::map<std::string, std::string>> defaultValueDict;
};

}  // namespace nayvo
