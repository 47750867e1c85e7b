#pragma once

#include "assets/logger.h"
#include "assets/resources_manifest.h"
#include "assets/updater.h"
#include "engine/resources/asset_bundle.h"
#include "util/promise.h"
#include "util/scene_singleton.h"

namespace nayvo {

/// The live object of the bundle system. From its first frame it reads the manifest and refreshes the local copies of
/// the packaged bundles; once it is ready it loads assets together with their bundles' direct dependencies.
class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
 public:
  using Bundle = std::shared_ptr<AssetBundle>;
  /// Asks the player whether to try again, and calls the function it is given with the answer.
  using RetryHook = std::function<void(std::function<void(bool retry)>)>;

  /// What a game may take a hand in.
  struct AssetBundleDelegates {
    static inline RetryHook OnClickRetry;
    /// The outside cache of a manifest with `isUsingLRU`.
    static inline std::function<void(const std::string& bytes, const std::string& url, const std::string& fileName)>
        OnDownloadedAssetBundle;
    /// True keeps a preloaded bundle on disk only.
    static inline std::function<bool(const std::string& bundleName)> IsAssetBundleShouldBeCached;
  };

  /// The start ends in one of these two.
  bool isReady = false;
  bool isFailed = false;
  bool isLaunching = false;
  std::shared_ptr<ResourcesManifest> manifest;
  Updater updater;

  /// The manager's manifest. Throws when there is no manager or no manifest.
  static ResourcesManifest& RequiredManifest();
  static std::string ResRoot();
  bool WaitForLaunch() const { return isReady || isFailed; }

  /// Null before the manager is ready, and when the asset cannot be loaded.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& assetPath) {
    try {
      return isReady ? Take<T>(FindAllAssetBundleNameByAsset(ToLower(assetPath)), false) : nullptr;
    } catch (const std::exception& error) {
      Logger::LogError(ErrorCode::ExceptionError, error.what());
      return nullptr;
    }
  }

  /// Null when no bundle of the asset can be loaded now; they are then preloaded for a later call.
  template <class T>
  std::shared_ptr<T> TryLoadAsset(const std::string& asset) {
    return Take<T>(FindAllAssetBundleNameByAsset(ToLower(asset)), true);
  }

  /// Settles at once when the asset's bundle can be loaded, and otherwise after downloading it. With a hook, a failed
  /// download is tried again for as long as the player wants.
  template <class T>
  Promise<std::shared_ptr<T>> LoadAssetPromise(const std::string& asset, RetryHook onClickRetry = {},
                                               int /*retryCount*/ = 0) {
    const Promise<std::shared_ptr<T>> promise;
    if (!AssetBundleDelegates::OnClickRetry) AssetBundleDelegates::OnClickRetry = onClickRetry;
    if (!isReady) {
      promise.Reject(Error("{} is NOT ready", TypeName(typeid(T))));
      return promise;
    }
    const std::string path = ToLower(asset);
    const ResourcesManifest::Match match = FindAllAssetBundleNameByAsset(path);
    const auto take = [promise, path, key = match.key](const Bundle& bundle) {
      try {
        auto found = bundle->LoadAsset<T>(path);
        if (found || (found = bundle->LoadAsset<T>(key))) return promise.Resolve(found);
      } catch (const std::exception& error) {
        Logger::LogError("{}", error.what());
      }
      promise.Reject(Error("Failed load asset from assetbundle:{}", path));
    };
    BundlePromise(path, match.records, std::move(onClickRetry)).Then(take, [promise](const Error& error) {
      promise.Reject(error);
    });
    return promise;
  }

  /// Rejected, too, when what arrives will not load.
  Promise<Bundle> LoadAssetBundleFromWebPromise(const BundleRecord& assetBundleInfo);

  ResourcesManifest::Match FindAllAssetBundleNameByAsset(const std::string& asset);
  /// Loads the scene's bundles, if they can be loaded now. False also for a scene that the manifest does not list.
  bool CheckIsSceneReady(const std::string& sceneName, const std::vector<std::string>& extraDeps = {});

 protected:
  Bundle LoadAssetBundleAndDependencies(const BundleRecord& assetBundleInfo, bool logError);
  /// Empties each local folder that a record names, apart from the manifest's own file, and fills it from the package.
  virtual Routine CopyAllInitialFiles(std::shared_ptr<ResourcesManifest> current);

 private:
  void OnFirstFrame() override { Start(Launch()); }
  void OnFrame() override { updater.Update(); }

  Routine Launch();
  Routine LoadManifest();
  /// Whether asking the player to try again could help.
  bool ReadLocalManifest(const std::string& path);
  Bundle FirstLoadable(const BundleRecords& records, bool preloadOnMiss);
  Promise<Bundle> BundlePromise(const std::string& asset, const BundleRecords& records, RetryHook onClickRetry);

  template <class T>
  std::shared_ptr<T> Take(const ResourcesManifest::Match& match, bool preloadOnMiss) {
    const Bundle bundle = FirstLoadable(match.records, preloadOnMiss);
    return bundle ? bundle->LoadAsset<T>(match.key) : nullptr;
  }
};

}  // namespace nayvo
