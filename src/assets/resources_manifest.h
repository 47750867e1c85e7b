#pragma once

#include <array>
#include <functional>
#include <map>

#include "assets/asset_bundle_info.h"
#include "engine/resources/resources.h"
#include "engine/time/routine.h"

namespace nayvo {

/// What the manifest says of one scene.
struct SceneInfo {
  std::string sceneLevelName{};
  /// As it stands in a bundle's `scenes`.
  std::string scenePath{};
  std::vector<std::string> extraDependencies{};

  /// Adds those that it does not have yet.
  void SetExtraDependencies(const std::vector<std::string>& deps);
};

/// Describes every asset bundle, and finds the bundles for an asset or a scene. What is not found is null or empty.
class ResourcesManifest {
 public:
  /// The bundles that may hold an asset, and the asset's name in them.
  struct Match {
    BundleRecords records;
    std::string key;
  };

  /// The name of the packaged resource, and of the file in the local bundle root.
  static constexpr const char* kFileName = "ResourcesManifest.cfg";
  static constexpr std::array kExtensions{".json"};
  static std::shared_ptr<ResourcesManifest> FromFile(const ResourceFile& file);

  /// The shared manifest: an empty one until another is set.
  static const std::shared_ptr<ResourcesManifest>& Instance();
  static void SetInstance(std::shared_ptr<ResourcesManifest> manifest) { _instance = std::move(manifest); }
  /// Lays a file over the shared manifest; null when there is no file.
  static std::shared_ptr<ResourcesManifest> Load(const std::string& filePath);
  /// A label from the local date and time.
  static std::string GetResVersion();

  std::string version;
  /// What the bundles' asset paths begin with.
  std::string assetBundleLocateBasePath;
  /// A path that is not listed may match one that contains it, or that it contains.
  bool isGreedyMode = false;
  /// Downloaded bytes are handed to an outside cache.
  bool isUsingLRU = false;
  BundleRecords assetBundleInfos;
  std::vector<SceneInfo> sceneInfos;

  /// Overwrites the fields that the JSON names. Throws, changing nothing, when it is malformed.
  void Overwrite(const std::string& json);
  bool SaveJson(const std::string& filePath) const;
  /// The packaged manifest is written by the baker, not by the game.
  bool Save() const { return true; }
  void Reset();

  /// Builds the look-up tables, one bundle a frame.
  Routine Build();

  /// The path is in lower case.
  Match GetAllAssetBundleInfo(const std::string& asset);
  /// By its name or its file's.
  BundleRecord GetAssetBundleInfo(const std::string& name) const;
  /// Direct dependencies only.
  std::vector<std::string> GetAllDependencies(const std::string& assetBundleName) const;
  BundleRecords GetAllDependencyInfos(const std::string& assetBundleName) const;
  BundleRecords GetAllDependencyInfos(const AssetBundleInfo& record) const {
    return GetAllDependencyInfos(record.assetBundleName);
  }
  BundleRecords GetAllPreloadAssetBundleInfos() const;
  std::uint32_t GetAssetBundleCRC(const std::string& assetbundleName,
                                  const std::function<BundleRecord(const std::string&)>& getAssetBundleInfo = {}) const;

  SceneInfo* GetSceneInfoBySceneName(const std::string& sceneName);
  /// The scene's bundle, which takes on the scene's extra dependencies for good.
  BundleRecord FindAssetBundleByScene(const SceneInfo* sceneInfo);
  BundleRecord FindAssetBundleByScene(const std::string& sceneName, const std::vector<std::string>& extraDeps = {});

 private:
  void ClearTables();

  static inline std::shared_ptr<ResourcesManifest> _instance;
  std::map<std::string, BundleRecords> _assetDict;
  /// The table's keys in the order they were added.
  std::vector<std::string> assetOrder_;
  std::map<std::string, BundleRecord> _sceneDict;
};

}  // namespace nayvo
