/*
 * Builds the paths of packaged bundle files and of their local copies, which have the same layout
 * under two different roots. It also copies a file from the first place to the second, and wipes
 * the local root when an app version first runs with that setting on.
 */
#include "assets/utils.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "host/files/platform.h"
#include "host/settings/setting_reader.h"

namespace nayvo {
namespace {

constexpr const char* kBundleFolder = "/AssetBundle";

// For the base "/data/AssetBundle" and the game name "Demo" this gives "/data/AssetBundle/demo/".
std::string GameFolder(const std::string& base) {
  return base + "/" + ToLower(SettingReader::Required().GameName) + "/";
}

}  // namespace

std::string Utils::INITIAL_PATH() { return Platform::STREAMING_ASSETS_PATH() + kBundleFolder; }
std::string Utils::LOCAL_RES_PATH() { return Platform::PERSISTENT_DATA_PATH() + kBundleFolder; }
std::string Utils::LocalRoot() { return GameFolder(LOCAL_RES_PATH()); }

std::string Utils::GetInitialFileFullName(const std::string& file) {
  return PathInside(GameFolder(INITIAL_PATH()), file);
}
std::string Utils::GetFileFullName(const std::string& file) { return PathInside(LocalRoot(), file); }

std::string Utils::IsCacheClearedKey() { return "IsCleared_" + Device::AppVersion(); }

void Utils::ClearObsoleteCache() {
  if (!SettingReader::Required().IsClearCache || Preferences::GetInt(IsCacheClearedKey()) != 0) return;
  // remove_all throws when it fails, so the mark below is set only after a finished wipe.
  const bool existed = std::filesystem::remove_all(LOCAL_RES_PATH()) > 0;
  Log::Info("Delete cached assetbundle: {}", existed ? "True" : "False");
  Preferences::SetInt(IsCacheClearedKey(), 1);
}

Routine Utils::StartCopyInitialFile(const std::string& local_name) {
  return FileHelper::CopyStreamingAssetsToFile(GetInitialFileFullName(local_name), GetFileFullName(local_name));
}

}  // namespace nayvo
