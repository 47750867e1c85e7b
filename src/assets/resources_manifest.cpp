/*
 * Answers which bundles hold an asset or a scene, and what those bundles depend on. Build fills
 * the look-up tables from assetBundleInfos, and asset and scene searches rely on them, so it has
 * to finish first; searches by bundle name scan the list directly. The tables and the list share
 * the same records, so a change made through one is seen through the other.
 */
#include "assets/resources_manifest.h"

#include <algorithm>

#include "assets/logger.h"

namespace nayvo {
namespace {

// Each name is compared with the growing list, so one that is repeated within `more` is also added
// once. The order is kept.
void AddMissing(std::vector<std::string>& names, const std::vector<std::string>& more) {
  for (const std::string& name : more) {
    if (std::ranges::count(names, name) == 0) names.push_back(name);
  }
}

}  // namespace

void SceneInfo::SetExtraDependencies(const std::vector<std::string>& deps) { AddMissing(extraDependencies, deps); }

const std::shared_ptr<ResourcesManifest>& ResourcesManifest::Instance() {
  if (!_instance) _instance = std::make_shared<ResourcesManifest>();
  return _instance;
}

void ResourcesManifest::Reset() {
  assetBundleInfos.clear();
  sceneInfos.clear();
  ClearTables();
}

void ResourcesManifest::ClearTables() {
  _assetDict.clear();
  assetOrder_.clear();
  _sceneDict.clear();
}

Routine ResourcesManifest::Build() {
  ClearTables();
  // The loop walks a copy of the list, because the routine pauses between bundles and the list may
  // be changed meanwhile.
  for (const BundleRecord& record : BundleRecords(assetBundleInfos)) {
    for (const std::string& asset : record->assets) {
      if (!_assetDict.contains(asset)) assetOrder_.push_back(asset);
      _assetDict[asset].push_back(record);
    }
    // An asset keeps every bundle that lists it, but a scene keeps only the first: emplace leaves
    // an existing entry alone.
    for (const std::string& scene : record->scenes) _sceneDict.emplace(scene, record);
    co_await NextFrame();
  }
}

ResourcesManifest::Match ResourcesManifest::GetAllAssetBundleInfo(const std::string& asset) {
  if (_assetDict.empty()) Logger::LogError("ResourceManifest AssetTable is null, can not load:{}", asset);
  if (const auto exact = _assetDict.find(asset); exact != _assetDict.end()) return {exact->second, asset};
  if (!isGreedyMode) return {};
  // Searching in insertion order lets the earliest listed asset win, not the alphabetically first.
  // "hero.png" matches "assets/hero.png".
  const auto similar = std::ranges::find_if(assetOrder_, [&asset](const std::string& key) {
    return key.find(asset) != std::string::npos || asset.find(key) != std::string::npos;
  });
  if (similar == assetOrder_.end()) return {};
  // The match is copied out first, because the push_back below can invalidate `similar`.
  const Match match{_assetDict[*similar], *similar};
  _assetDict[asset] = match.records;
  assetOrder_.push_back(asset);
  return match;
}

BundleRecord ResourcesManifest::GetAssetBundleInfo(const std::string& name) const {
  for (const BundleRecord& record : assetBundleInfos) {
    if (record->assetBundleName == name || record->fileName == name) return record;
  }
  return nullptr;
}

std::vector<std::string> ResourcesManifest::GetAllDependencies(const std::string& assetBundleName) const {
  const BundleRecord record = GetAssetBundleInfo(assetBundleName);
  return record ? record->dependencies : std::vector<std::string>();
}

BundleRecords ResourcesManifest::GetAllDependencyInfos(const std::string& assetBundleName) const {
  BundleRecords records;
  for (const std::string& name : GetAllDependencies(assetBundleName)) {
    if (const BundleRecord record = GetAssetBundleInfo(name)) records.push_back(record);
  }
  return records;
}

BundleRecords ResourcesManifest::GetAllPreloadAssetBundleInfos() const {
  BundleRecords records = assetBundleInfos;
  std::erase_if(records, [](const BundleRecord& record) { return !record->isPreload; });
  return records;
}

// The manifest's own record goes before the callback's. A result of 0 means that no CRC is known.
std::uint32_t ResourcesManifest::GetAssetBundleCRC(
    const std::string& assetbundleName,
    const std::function<BundleRecord(const std::string&)>& getAssetBundleInfo) const {
  BundleRecord record = GetAssetBundleInfo(assetbundleName);
  if (!record && getAssetBundleInfo) record = getAssetBundleInfo(assetbundleName);
  return record ? record->crc : 0;
}

// The pointer leads into sceneInfos, so it is valid only until that list changes.
SceneInfo* ResourcesManifest::GetSceneInfoBySceneName(const std::string& sceneName) {
  const auto found = std::ranges::find(sceneInfos, sceneName, &SceneInfo::sceneLevelName);
  return found == sceneInfos.end() ? nullptr : &*found;
}

BundleRecord ResourcesManifest::FindAssetBundleByScene(const SceneInfo* sceneInfo) {
  const auto found = sceneInfo ? _sceneDict.find(sceneInfo->scenePath) : _sceneDict.end();
  if (found == _sceneDict.end()) return nullptr;
  // This writes to the shared record, so GetAllDependencies names the extra bundles from then on.
  AddMissing(found->second->dependencies, sceneInfo->extraDependencies);
  return found->second;
}

BundleRecord ResourcesManifest::FindAssetBundleByScene(const std::string& sceneName,
                                                       const std::vector<std::string>& extraDeps) {
  SceneInfo* scene = GetSceneInfoBySceneName(sceneName);
  if (scene) scene->SetExtraDependencies(extraDeps);
  return FindAssetBundleByScene(scene);
}

}  // namespace nayvo
