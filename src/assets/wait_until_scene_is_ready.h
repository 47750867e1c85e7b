#pragma once

#include "assets/asset_bundle_download_helper.h"
#include "assets/asset_bundle_manager.h"

namespace nayvo {

/// Starts preloading a scene's bundles, and lets a routine wait until they can be loaded or the preload has failed.
class WaitUntilSceneIsReady {
 public:
  WaitUntilSceneIsReady(std::string name, std::function<void(float)> onProgress,
                        std::vector<std::string> extraDeps = {})
      : sceneName(std::move(name)), extraDependencies(std::move(extraDeps)), isJumpped(sceneName.empty()) {
    if (isJumpped) return;
    isJumpped = IsReady();
    preload_ = AssetBundleManager::Instance()->Start(AssetBundleDownloadHelper::PreloadSceneAssetBundles(
        sceneName, std::move(onProgress), nullptr, extraDependencies));
  }

  bool IsReady() const {
    return isJumpped || AssetBundleManager::Instance()->CheckIsSceneReady(sceneName, extraDependencies);
  }
  /// Ask `IsReady` afterwards for how it ended.
  Wait WhenOver() const {
    return Until([*this] { return IsReady() || !preload_.IsRunning(); });
  }

 private:
  std::string sceneName;
  std::vector<std::string> extraDependencies;
  /// There was nothing to wait for.
  bool isJumpped;
  RoutineHandle preload_;
};

}  // namespace nayvo
