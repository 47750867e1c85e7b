#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/system_language.h"
#include "engine/resources/resources.h"
#include "host/runtime_debug.h"

namespace nayvo {

enum class DeployTargetEnum { Oppo, WebHtml, Vivo, Torvane, Wechat, InstantGame };

/// One distribution channel's account and ad units.
struct H5ChannelAds {
  std::string channelNameRemark;
  DeployTargetEnum channelType = DeployTargetEnum::Oppo;
  std::string appID;
  std::string appSecret;
  std::vector<std::string> ads;
  bool IsKeepDataEngineWebFile = false;
  bool IsKeepCodeEngineWebFile = false;

  void Load(const Fields& fields);
};

struct keyValuePair {
  std::string key;
  std::string value;

  void Load(const Fields& fields);
};

inline namespace TORVANE {

/// The packaged record of how this build is published; get it from `SettingReader`. The game reads the language and
/// the asset-bundle fields, and the rest is carried for other deploy targets.
class SettingAsset {
 public:
  enum class WebResLoadFrom { LocalStreamingAssets, LocalServer, CDNServer };

  static constexpr std::array kExtensions{".json"};
  static std::shared_ptr<SettingAsset> FromFile(const ResourceFile& file);

  SettingAsset();
  /// Overwrites the fields that are named, and leaves the others.
  void Load(const Fields& fields);

  /// Start-up sets it to the device's language.
  SystemLanguage Language = SystemLanguage::English;
  bool isSingleGameApp = false;
  bool isLoadFromAssetBundle = false;
  std::string GameName = "GameTemplate";
  std::string MainAppName = "Nayvo";
  bool isUseProductionServerInDebug = false;
  std::vector<std::string> nativeInstallGame;
  bool IsNeedHotFix = true;
  bool IsRealtimeHotFix = false;
  bool IsStaging = true;
  bool IsEducationalApp = false;
  bool IsUsingServer = false;
  bool IsClearCache = false;
  std::vector<keyValuePair> PromoteGames;
  bool IsLogEnabled = false;
  std::vector<RuntimeDebug::CommandPosEnum> CommandPostions;
  bool IsParentControlEnable = false;
  bool isChineseStoreEnable = false;
  bool showHealthNotice = false;
  bool showTorvaneGameCode = false;
  /// The lines of the publication notice.
  std::string code1, code2, code3, code4, code5, code6;
  WebResLoadFrom ResLoadFrom = WebResLoadFrom::LocalServer;
  std::string LocalBaseUrl;
  std::string CDNBaseUrl;
  std::string InstantGameCDN;
  std::string RootFolder;
  std::string BuildTime;
  DeployTargetEnum DeployTarget = DeployTargetEnum::Oppo;
  std::vector<H5ChannelAds> channels;

  /// The record of the deploy target, or null.
  const H5ChannelAds* GetCurrent() const;
  /// Where downloadable resources are found.
  std::string GetBaseUrl() const;
  /// The host to probe for the resource source, as the build's settings name it.
  std::string PingUrl() const;
  std::string GetCopyRightString() const;
};

}  // namespace TORVANE

}  // namespace nayvo
