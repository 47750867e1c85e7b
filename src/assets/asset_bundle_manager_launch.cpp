#include <filesystem>
#include <set>

#include "assets/asset_bundle_manager.h"
#include "assets/utils.h"
#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

/// Deletes all in a folder but the manifest, which may be the only copy.
void EmptyFolder(const fs::path& folder) {
  if (!fs::create_directories(folder)) Logger::Log("   Delete directory:{}", folder.string());
  for (const auto& entry : std::set(fs::directory_iterator(folder), {})) {
    if (entry.path().filename() != ResourcesManifest::kFileName) fs::remove_all(entry.path());
  }
}

}  // namespace

Routine AssetBundleManager::Launch() {
  isLaunching = true;
  try {
    Utils::ClearObsoleteCache();
    co_await LoadManifest();
    if (manifest) co_await CopyAllInitialFiles(manifest);
  } catch (const std::exception& error) {
    Logger::LogError(ErrorCode::ExceptionError, error.what());
  }
  isLaunching = false;
  isReady = Logger::ErrorCode == ErrorCode::None;
  isFailed = !isReady;
}

Routine AssetBundleManager::LoadManifest() {
  manifest = Resources::Load<ResourcesManifest>(ResourcesManifest::kFileName);
  ResourcesManifest::SetInstance(manifest);
  co_await NextFrame();

  const std::string path = ResRoot() + ResourcesManifest::kFileName;
  while (!manifest && ReadLocalManifest(path) && AssetBundleDelegates::OnClickRetry) {
    const auto answer = std::make_shared<std::optional<bool>>();
    AssetBundleDelegates::OnClickRetry([answer](bool retry) { *answer = retry; });
    co_await Until([answer] { return answer->has_value(); });
    Logger::LogWarning("Retry ---> :{}", path);
    if (!**answer) break;
  }
  const std::shared_ptr<ResourcesManifest> loaded = manifest;
  if (!loaded) co_return Logger::LogError(ErrorCode::ManifestNull, "Not ResourcesManifest Loaded");
  co_await loaded->Build();
}

bool AssetBundleManager::ReadLocalManifest(const std::string& path) {
  if (!fs::exists(path)) {
    Logger::LogError(ErrorCode::NotFound, "404: " + path);
    return false;
  }
  if (LoggedAttempt([&] { manifest = ResourcesManifest::Load(path); }) && !manifest) {
    Logger::LogError(ErrorCode::HttpOrNetworkError, path + "  \ncannot be read");
  }
  return !manifest;
}

Routine AssetBundleManager::CopyAllInitialFiles(std::shared_ptr<ResourcesManifest> current) {
  Logger::Log("   => CopyAllInitialFiles : copy assetbundle");
  // Every name is checked before anything is deleted, and every folder is emptied before any is filled: one folder
  // may lie inside another.
  std::vector<std::string> files;
  std::set<fs::path> folders;
  for (const BundleRecord& record : current->assetBundleInfos) {
    Logger::Log("    => CopyAllInitialFiles : {}", record->assetBundleName);
    if (record->fileName.empty()) continue;
    folders.insert(fs::path(Utils::GetFileFullName(record->fileName)).parent_path());
    files.push_back(record->fileName);
  }
  for (const fs::path& folder : folders) EmptyFolder(folder);
  for (const std::string& file : files) {
    if (updater.Busy()) co_await NextFrame();
    co_await Utils::StartCopyInitialFile(file);
  }
  Logger::Log(" => CopyAllInitialFiles End");
}

}  // namespace nayvo
