#include "host/settings/setting_asset.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/folders.h"
#include "engine/io/settings.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

constexpr const char* kLocalServerSetting = "assets.localBaseUrl";
constexpr const char* kCdnSetting = "assets.cdnBaseUrl";

void ReadTarget(const Fields& fields, std::string_view key, DeployTargetEnum& target) {
  fields.Read(key, target, {"Oppo", "WebHtml", "Vivo", "Torvane", "Wechat", "InstantGame"});
}

std::string HostOf(const std::string& url) {
  const std::string afterScheme = Split(url, "://").back();
  return afterScheme.substr(0, afterScheme.find_first_of(":/"));
}

}  // namespace

void H5ChannelAds::Load(const Fields& fields) {
  ReadTarget(fields, "channelType", channelType);
  fields.Read("channelNameRemark", channelNameRemark);
  fields.Read("appID", appID);
  fields.Read("appSecret", appSecret);
  fields.Read("ads", ads);
  fields.Read("IsKeepDataEngineWebFile", IsKeepDataEngineWebFile);
  fields.Read("IsKeepCodeEngineWebFile", IsKeepCodeEngineWebFile);
}

void keyValuePair::Load(const Fields& fields) {
  fields.Read("key", key);
  fields.Read("value", value);
}

std::shared_ptr<SettingAsset> SettingAsset::FromFile(const ResourceFile& file) {
  return std::make_shared<SettingAsset>(JsonDocument(file).Root().As<SettingAsset>());
}

SettingAsset::SettingAsset()
    : LocalBaseUrl(Settings::Text(kLocalServerSetting)), CDNBaseUrl(Settings::Text(kCdnSetting)) {}

void SettingAsset::Load(const Fields& fields) {
  Language = ParseLanguage(fields.Get<std::string>("Language")).value_or(Language);
  fields.Read("ResLoadFrom", ResLoadFrom, {"LocalStreamingAssets", "LocalServer", "CDNServer"});
  ReadTarget(fields, "DeployTarget", DeployTarget);
  if (const auto positions = fields.Member("CommandPostions")) {
    CommandPostions = RuntimeDebug::Sequence(positions->As<std::vector<int>>());
  }
  fields.Read("isSingleGameApp", isSingleGameApp);
  fields.Read("isLoadFromAssetBundle", isLoadFromAssetBundle);
  fields.Read("GameName", GameName);
  fields.Read("MainAppName", MainAppName);
  fields.Read("isUseProductionServerInDebug", isUseProductionServerInDebug);
  fields.Read("nativeInstallGame", nativeInstallGame);
  fields.Read("IsNeedHotFix", IsNeedHotFix);
  fields.Read("IsRealtimeHotFix", IsRealtimeHotFix);
  fields.Read("IsStaging", IsStaging);
  fields.Read("IsEducationalApp", IsEducationalApp);
  fields.Read("IsUsingServer", IsUsingServer);
  fields.Read("IsClearCache", IsClearCache);
  fields.Read("PromoteGames", PromoteGames);
  fields.Read("IsLogEnabled", IsLogEnabled);
  fields.Read("IsParentControlEnable", IsParentControlEnable);
  fields.Read("isChineseStoreEnable", isChineseStoreEnable);
  fields.Read("showHealthNotice", showHealthNotice);
  fields.Read("showTorvaneGameCode", showTorvaneGameCode);
  fields.Read("code1", code1);
  fields.Read("code2", code2);
  fields.Read("code3", code3);
  fields.Read("code4", code4);
  fields.Read("code5", code5);
  fields.Read("code6", code6);
  fields.Read("LocalBaseUrl", LocalBaseUrl);
  fields.Read("CDNBaseUrl", CDNBaseUrl);
  fields.Read("InstantGameCDN", InstantGameCDN);
  fields.Read("RootFolder", RootFolder);
  fields.Read("BuildTime", BuildTime);
  fields.Read("channels", channels);
}

const H5ChannelAds* SettingAsset::GetCurrent() const {
  const auto found = std::ranges::find(channels, DeployTarget, &H5ChannelAds::channelType);
  if (found != channels.end()) return &*found;
  Log::Error("No channel info set for current deploy target");
  return nullptr;
}

std::string SettingAsset::GetBaseUrl() const {
  const bool instant = DeployTarget == DeployTargetEnum::InstantGame;
  const bool fromCdn = ResLoadFrom == WebResLoadFrom::CDNServer;
  if (ResLoadFrom == WebResLoadFrom::LocalStreamingAssets) {
    return "file:///" + Folders::App() + (instant ? "/../CustomCloudAssets/" : "/");
  }
  if (fromCdn && instant) return InstantGameCDN + "/CUS%252F";
  return fmt::format("{}/{}/{}/", fromCdn ? CDNBaseUrl : LocalBaseUrl, RootFolder, BuildTime);
}

std::string SettingAsset::PingUrl() const {
  switch (ResLoadFrom) {
    case WebResLoadFrom::LocalStreamingAssets: return "127.0.0.1";
    case WebResLoadFrom::LocalServer: return HostOf(Settings::Text(kLocalServerSetting));
    case WebResLoadFrom::CDNServer: return HostOf(Settings::Text(kCdnSetting));
  }
  return "";
}

std::string SettingAsset::GetCopyRightString() const {
  return fmt::format("{} {} {}\n{} {} {}", code6, code3, code2, code1, code4, code5);
}

}  // namespace nayvo
