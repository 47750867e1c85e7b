#pragma once

#include <functional>

#include "assets/asset_bundle_helper.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"

namespace nayvo {

/// Routines, for the caller to start, that bring bundles in through the download queue and load them.
/// Any callback may be empty.
class AssetBundleDownloadHelper {
 public:
  using Bundle = AssetBundleHelper::Bundle;
  using OnBundle = std::function<void(const Bundle&)>;
  using OnBundles = std::function<void(const std::vector<Bundle>&)>;
  using OnProgress = std::function<void(float)>;
  using OnError = std::function<void(const Error&)>;

  /// Fails without a network, even for a bundle that is on disk. `onSucceed` gets null when what arrived will not load.
  static Routine PreloadAssetBundleCoroutine(BundleRecord assetBundleInfo, std::string pathOrUrl, OnBundle onSucceed,
                                             OnProgress progressAction, OnError onError);
  /// One after the other, up to the first failure. With `isPreload`, those to be kept on disk only are unloaded again.
  static Routine PreloadGivenAssetBundlesCoroutine(BundleRecords assetbundles, OnProgress loadProgressAction,
                                                   OnBundles onFinished, OnError reject, bool isPreload);
  static Routine PreloadAssetBundleWithDependenciesCoroutine(BundleRecord assetBundleInfo, OnBundle onFinished,
                                                             OnError reject);
  /// `onFinish` runs whether or not the bundles arrived, but not for a scene that no bundle holds.
  static Routine PreloadSceneAssetBundles(std::string sceneName, OnProgress loadProgressAction, Action onFinish,
                                          std::vector<std::string> extraDependencies);
};

}  // namespace nayvo
