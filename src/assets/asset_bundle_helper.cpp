#include "assets/asset_bundle_helper.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/utils.h"
#include "host/files/file_helper.h"

namespace nayvo {
namespace {

using Bundle = AssetBundleHelper::Bundle;

Bundle Register(const Bundle& bundle, const AssetBundleInfo& record) {
  if (bundle) bundle->name = record.assetBundleName;
  AssetBundleHelper::CacheAssetBundle(bundle, record.assetBundleName);
  return bundle;
}

}  // namespace

Bundle AssetBundleHelper::GetCachedAssetBundle(const AssetBundleInfo& assetBundleInfo, const std::string& assetName) {
  const std::string& name = assetBundleInfo.assetBundleName;
  const auto& loaded = AssetBundle::AllLoaded();
  auto found = std::ranges::find(loaded, name, &AssetBundle::name);
  if (found != loaded.end()) return *found;
  if (sceneAssetBundleDic.contains(name)) return sceneAssetBundleDic[name];
  if (assetName.empty()) return nullptr;
  found = std::ranges::find_if(loaded, [&assetName](const Bundle& bundle) { return bundle->Contains(assetName); });
  return found == loaded.end() ? nullptr : *found;
}

Bundle AssetBundleHelper::GetFromCacheOrFromFile(const AssetBundleInfo& assetBundleInfo, const std::string& file) {
  const Bundle cached = GetCachedAssetBundle(assetBundleInfo);
  return cached ? cached : CreateFromFile(assetBundleInfo, file);
}

Bundle AssetBundleHelper::CreateFromFile(const AssetBundleInfo& assetBundleInfo, const std::string& file) {
  return Register(AssetBundle::LoadFromFile(file), assetBundleInfo);
}

Bundle AssetBundleHelper::CreateFromMemory(const AssetBundleInfo& assetBundleInfo, std::string_view bytes) {
  const Bundle cached = GetCachedAssetBundle(assetBundleInfo);
  return cached ? cached : Register(AssetBundle::LoadFromMemory(bytes, assetBundleInfo.crc), assetBundleInfo);
}

void AssetBundleHelper::CacheAssetBundle(const Bundle& ab, const std::string& assetBundleName) {
  if (ab && !ab->ScenePaths().empty()) sceneAssetBundleDic[assetBundleName] = ab;
}

Bundle AssetBundleHelper::LoadAssetBundle(const AssetBundleInfo& assetBundleInfo, const std::string& assetName) {
  const AssetBundleManager* manager = AssetBundleManager::Instance();
  if (assetBundleInfo.assetBundleName.empty() || !manager || !manager->manifest) return nullptr;
  if (const Bundle cached = GetCachedAssetBundle(assetBundleInfo, assetName)) return cached;
  if (assetBundleInfo.fileName.empty()) return nullptr;
  const std::string local = Utils::GetFileFullName(assetBundleInfo.fileName);
  if (FileHelper::GetFileSize(local) == 0) {
    FileHelper::SyncCopyStreamingAssetsToFile(Utils::GetInitialFileFullName(assetBundleInfo.fileName), local);
  }
  return CreateFromFile(assetBundleInfo, local);
}

void AssetBundleHelper::DisposeAssetBundle(Bundle assetBundle, bool /*unloadAllAssets*/) {
  sceneAssetBundleDic.erase(assetBundle->name);
  assetBundle->Unload();
}

}  // namespace nayvo
