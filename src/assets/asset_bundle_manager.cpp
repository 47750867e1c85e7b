#include "assets/asset_bundle_manager.h"

#include "assets/asset_bundle_download_helper.h"
#include "assets/utils.h"

namespace nayvo {

using Bundle = AssetBundleManager::Bundle;

NAYVO_COMPONENT(AssetBundleManager);

ResourcesManifest& AssetBundleManager::RequiredManifest() {
  if (!Instance() || !Instance()->manifest) throw Error("the bundle manager has no manifest");
  return *Instance()->manifest;
}

std::string AssetBundleManager::ResRoot() { return Utils::LocalRoot(); }

ResourcesManifest::Match AssetBundleManager::FindAllAssetBundleNameByAsset(const std::string& asset) {
  if (manifest) return manifest->GetAllAssetBundleInfo(asset);
  Logger::LogError("ResourceManifest is null, can not load {}", asset);
  return {};
}

bool AssetBundleManager::CheckIsSceneReady(const std::string& sceneName, const std::vector<std::string>& extraDeps) {
  const BundleRecord record = manifest ? manifest->FindAssetBundleByScene(sceneName, extraDeps) : nullptr;
  return record && !record->assetBundleName.empty() && LoadAssetBundleAndDependencies(record, false);
}

Bundle AssetBundleManager::LoadAssetBundleAndDependencies(const BundleRecord& assetBundleInfo, bool logError) {
  if (!assetBundleInfo || assetBundleInfo->assetBundleName.empty()) {
    Logger::LogError("assetbundlename is null!");
    return nullptr;
  }
  for (const BundleRecord& needed : RequiredManifest().GetAllDependencyInfos(*assetBundleInfo)) {
    if (AssetBundleHelper::LoadAssetBundle(*needed)) continue;
    if (logError) {
      Logger::LogError("{}'s Dependency AssetBundle can't find. Name is {}!", assetBundleInfo->assetBundleName,
                       needed->ToString());
    }
    return nullptr;
  }
  return AssetBundleHelper::LoadAssetBundle(*assetBundleInfo);
}

Bundle AssetBundleManager::FirstLoadable(const BundleRecords& records, bool preloadOnMiss) {
  for (const BundleRecord& record : records) {
    if (const Bundle bundle = LoadAssetBundleAndDependencies(record, true)) return bundle;
  }
  if (preloadOnMiss) Start(AssetBundleDownloadHelper::PreloadGivenAssetBundlesCoroutine(records, {}, {}, {}, false));
  return nullptr;
}

Promise<Bundle> AssetBundleManager::LoadAssetBundleFromWebPromise(const BundleRecord& assetBundleInfo) {
  const Promise<Bundle> promise;
  const auto arrive = [promise, assetBundleInfo](const Bundle& bundle) {
    bundle ? promise.Resolve(bundle) : promise.Reject(Error("{} is not a bundle", assetBundleInfo->assetBundleName));
  };
  Start(AssetBundleDownloadHelper::PreloadAssetBundleWithDependenciesCoroutine(
      assetBundleInfo, arrive, [promise](const Error& error) { promise.Reject(error); }));
  return promise;
}

Promise<Bundle> AssetBundleManager::BundlePromise(const std::string& asset, const BundleRecords& records,
                                                  RetryHook onClickRetry) {
  const Promise<Bundle> promise;
  const auto offerRetry = [=, self = Handle(this)](const Error& failure) {
    if (!onClickRetry) return promise.Reject(failure);
    try {
      onClickRetry([=](bool retry) {
        retry&& self ? self->BundlePromise(asset, records, onClickRetry).Forward(promise) : promise.Reject(failure);
      });
    } catch (const std::exception& error) {
      promise.Reject(Error("{}", error.what()));
    }
  };
  if (records.empty()) {
    promise.Reject(Error("can NOT find asset's assetbundles:{}", asset));
  } else if (const Bundle bundle = FirstLoadable(records, false)) {
    promise.Resolve(bundle);
  } else {
    LoadAssetBundleFromWebPromise(records.front())
        .Then([promise](const Bundle& arrived) { promise.Resolve(arrived); }, offerRetry);
  }
  return promise;
}

}  // namespace nayvo
