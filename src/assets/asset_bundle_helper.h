#pragma once

#include <map>

#include "assets/asset_bundle_info.h"
#include "engine/resources/asset_bundle.h"

namespace nayvo {

/// Finds, loads and unloads the bundle of a record. What cannot be loaded is null.
class AssetBundleHelper {
 public:
  using Bundle = std::shared_ptr<AssetBundle>;

  /// The loaded bundles that hold scenes, by name.
  static inline std::map<std::string, Bundle> sceneAssetBundleDic;

  /// The loaded bundle of that name, or else any that holds `assetName`.
  static Bundle GetCachedAssetBundle(const AssetBundleInfo& assetBundleInfo, const std::string& assetName = "");
  static Bundle GetFromCacheOrFromFile(const AssetBundleInfo& assetBundleInfo, const std::string& file);
  static Bundle CreateFromFile(const AssetBundleInfo& assetBundleInfo, const std::string& file);
  /// Checks the record's CRC.
  static Bundle CreateFromMemory(const AssetBundleInfo& assetBundleInfo, std::string_view bytes);
  static void CacheAssetBundle(const Bundle& ab, const std::string& assetBundleName);

  /// From memory, from the local folder, or by copying the packaged file there first.
  /// Throws for a file name that leads out of the bundle folder.
  static Bundle LoadAssetBundle(const AssetBundleInfo& assetBundleInfo, const std::string& assetName = "");
  /// Assets are shared, so one that is still in use lives on whatever `unloadAllAssets` says.
  static void DisposeAssetBundle(Bundle assetBundle, bool unloadAllAssets);
};

}  // namespace nayvo
