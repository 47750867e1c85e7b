#include "assets/asset_bundle_download_helper.h"

#include "assets/asset_bundle_manager.h"
#include "assets/download/base_downloader.h"
#include "assets/utils.h"
#include "engine/io/device.h"

namespace nayvo {
namespace {

using Helper = AssetBundleDownloadHelper;

template <class Callback, class... Args>
void Call(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}

/// The local path for a name from the manifest; empty, after telling `onError`, when it leads out of the folder.
std::string LocalPath(const std::string& name, const Helper::OnError& onError) {
  try {
    return Utils::GetFileFullName(name);
  } catch (const Error& error) {
    Call(onError, error);
    return "";
  }
}

Routine PreloadLocalCopy(BundleRecord record, Helper::OnBundle onSucceed, Helper::OnProgress onProgress,
                         Helper::OnError onError) {
  const std::string path = LocalPath(record->fileName, onError);
  if (!path.empty()) co_await Helper::PreloadAssetBundleCoroutine(record, path, onSucceed, onProgress, onError);
}

bool IsKeptOnDiskOnly(const AssetBundleInfo& record) {
  const auto& hook = AssetBundleManager::AssetBundleDelegates::IsAssetBundleShouldBeCached;
  return !hook || hook(record.assetBundleName);
}

}  // namespace

Routine Helper::PreloadAssetBundleCoroutine(BundleRecord assetBundleInfo, std::string pathOrUrl, OnBundle onSucceed,
                                            OnProgress progressAction, OnError onError) {
  const AssetBundleInfo& record = *assetBundleInfo;
  if (!Device::IsOnline()) co_return Call(onError, Error("NetworkReachability.NotReachable : {}", record.ToString()));
  const std::string savePath = LocalPath(record.assetBundleName, onError);
  if (savePath.empty()) co_return;
  if (const Bundle ready = AssetBundleHelper::GetFromCacheOrFromFile(record, savePath))
    co_return Call(onSucceed, ready);

  // The download may outlast this routine and whatever its callbacks refer to, so only the routine calls them.
  const auto latest = std::make_shared<std::optional<float>>();
  const auto downloader = BaseDownloader::DownloadAsync({assetBundleInfo, savePath, pathOrUrl});
  downloader->updated = [latest](BaseDownloader& running) { *latest = running.progress(); };
  for (const Wait done = downloader->WhenDone(); !done.isOver();) {
    co_await NextFrame();
    if (const std::optional<float> progress = std::exchange(*latest, std::nullopt)) Call(progressAction, *progress);
  }
  if (downloader->status == RequestStatus::Failed) co_return Call(onError, Error("{}", downloader->error));
  Call(onSucceed, AssetBundleHelper::GetFromCacheOrFromFile(record, savePath));
}

Routine Helper::PreloadGivenAssetBundlesCoroutine(BundleRecords assetbundles, OnProgress loadProgressAction,
                                                  OnBundles onFinished, OnError reject, bool isPreload) {
  std::vector<Bundle> bundles;
  std::optional<Error> failure;
  float earlierShares = 0;
  for (const BundleRecord& record : assetbundles) {
    const bool diskOnly = IsKeptOnDiskOnly(*record) && isPreload;
    float share = 0;
    const auto keep = [&](const Bundle& bundle) {
      if (bundle) diskOnly ? AssetBundleHelper::DisposeAssetBundle(bundle, false) : bundles.push_back(bundle);
    };
    const auto report = [&](float done) {
      share = done;
      Call(loadProgressAction, (earlierShares + share) / assetbundles.size());
    };
    co_await PreloadLocalCopy(record, keep, report, [&failure](const Error& error) { failure = error; });
    if (failure) co_return Call(reject, *failure);
    earlierShares += share;
  }
  Call(onFinished, bundles);
}

Routine Helper::PreloadAssetBundleWithDependenciesCoroutine(BundleRecord assetBundleInfo, OnBundle onFinished,
                                                            OnError reject) {
  const BundleRecords needed = AssetBundleManager::RequiredManifest().GetAllDependencyInfos(*assetBundleInfo);
  size_t arrived = 0;
  std::optional<Error> failure;
  const auto count = [&arrived](const std::vector<Bundle>& bundles) { arrived = bundles.size(); };
  co_await PreloadGivenAssetBundlesCoroutine(
      needed, nullptr, count, [&failure](const Error& error) { failure = error; }, false);
  if (arrived != needed.size()) {
    co_return Call(reject,
                   failure.value_or(Error("Download failed:\nDownloaded: {}\nAll: {}", arrived, needed.size())));
  }
  co_await PreloadLocalCopy(assetBundleInfo, onFinished, nullptr, reject);
}

Routine Helper::PreloadSceneAssetBundles(std::string sceneName, OnProgress loadProgressAction, Action onFinish,
                                         std::vector<std::string> extraDependencies) {
  ResourcesManifest& manifest = AssetBundleManager::RequiredManifest();
  const BundleRecord record = manifest.FindAssetBundleByScene(sceneName, extraDependencies);
  if (record && !record->assetBundleName.empty()) {
    BundleRecords records = manifest.GetAllDependencyInfos(*record);
    records.push_back(record);
    co_await PreloadGivenAssetBundlesCoroutine(records, loadProgressAction, nullptr, nullptr, false);
    Call(onFinish);
  }
  co_await NextFrame();
}

}  // namespace nayvo
