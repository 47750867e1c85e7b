#pragma once

#include "assets/asset_bundle_manager.h"

namespace nayvo {

/// Loads an asset by its resource path, wherever it lives. A missing one is null, never an error.
class ResourcesManager {
 public:
  /// From the bundles when the settings switch them on and they are ready; otherwise from the packaged resources,
  /// under `BASE_PATH` once the bundles are ready.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view asset) {
    std::string path = ToLower(asset);
    if (AssetBundleManager* manager = UsesBundles() ? ReadyManager() : nullptr) {
      if (path.find(BASE_PATH()) == std::string::npos) path.insert(0, BASE_PATH());
      if (auto found = manager->LoadAsset<T>(path)) return found;
    }
    return Resources::Load<T>(path);
  }

  /// From the bundles only. One that cannot be loaded now is preloaded for a later call.
  template <class T>
  static std::shared_ptr<T> TryLoad(std::string_view asset) {
    AssetBundleManager* manager = ReadyManager();
    return manager ? manager->TryLoadAsset<T>(BASE_PATH() + ToLower(asset)) : nullptr;
  }

  /// What the bundles' asset paths begin with, ending in "/". The first call fixes it, and needs the manifest.
  static const std::string& BASE_PATH();

 private:
  static bool UsesBundles();
  /// Makes the manager if need be.
  static AssetBundleManager* ReadyManager();
};

}  // namespace nayvo
