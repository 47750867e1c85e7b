/*
 * Chooses whether bundles are used and supplies the base path for their assets, worked out once
 * from the manifest.
 */
#include "assets/resources_manager.h"

#include "host/settings/setting_reader.h"

namespace nayvo {

const std::string& ResourcesManager::BASE_PATH() {
  static const std::string path = [] {
    // "Assets\Game//Res" becomes "assets/game/res/". A path with another beginning is logged but
    // still used.
    const std::string listed = ToLower(AssetBundleManager::RequiredManifest().assetBundleLocateBasePath);
    const std::string base = ReplaceAll(ReplaceAll(listed, "\\", "/"), "//", "/");
    if (!base.starts_with("assets")) Logger::LogError("根路径设置错误，资源不能加载！：{}", base);
    return base.ends_with('/') ? base : base + "/";
  }();
  return path;
}

bool ResourcesManager::UsesBundles() { return SettingReader::Required().isLoadFromAssetBundle; }

AssetBundleManager* ResourcesManager::ReadyManager() {
  AssetBundleManager* manager = AssetBundleManager::Instance();
  return manager && manager->isReady ? manager : nullptr;
}

}  // namespace nayvo
