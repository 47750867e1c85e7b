/*
 * Unpacks a zip into resource files, lays them over the packaged ones and keeps the bundle in a
 * list of loaded ones. Loading goes through Unpack, Mount and then the list, so a bundle that
 * fails to unpack leaves no trace in either place. Lookups go through Find, which forgives case,
 * extra folders and an extension. Unload undoes the mounting and gives back files that other
 * loaded bundles share.
 */
#include "engine/resources/asset_bundle.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"
#include "engine/core/outside_json.h"
#include "engine/core/text.h"
#include "engine/io/zip_archive.h"

namespace nayvo {
namespace {

/// Never freed, like the other resources.
std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
  static auto& loaded = *new std::vector<std::shared_ptr<AssetBundle>>;
  return loaded;
}

std::vector<ResourceFile> Unpack(std::string_view bytes, std::uint32_t crc) {
  if (crc != 0 && crc != crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())) {
    throw Error("the bundle does not have the expected CRC");
  }
  std::vector<ResourceFile> files;
  for (auto& [name, content] : ZipArchive::Read(bytes)) {
    if (name.ends_with('/')) continue;
    PathInside(Resources::Folder(), name);
    const std::string extension = std::filesystem::path(name).extension();
    if (ToLower(extension) == ".json" && IsJsonTooDeep(content)) throw Error("{} is nested too deeply", name);
    // Art/Hero.PNG is stored as the path Art/Hero, its case kept, and the extension .png in lower
    // case, which is the form Find and ScenePaths compare with.
    files.push_back({name.substr(0, name.size() - extension.size()), ToLower(extension), std::move(content)});
  }
  return files;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::uint32_t crc) {
  auto bundle = std::make_shared<AssetBundle>();
  if (!LoggedAttempt([&] { bundle->files_ = Unpack(bytes, crc); })) return nullptr;
  bundle->Mount();
  // The list holds a share of its own, so the bundle stays loaded until Unload even if the caller
  // drops the result.
  return Loaded().emplace_back(bundle);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? LoadFromMemory(*bytes) : nullptr;
}

const std::vector<std::shared_ptr<AssetBundle>>& AssetBundle::AllLoaded() { return Loaded(); }

std::vector<std::string> AssetBundle::ScenePaths() const {
  std::vector<std::string> paths;
  for (const ResourceFile& file : files_) {
    if (ToLower(file.path).starts_with("scenes/") && file.extension == ".json") paths.push_back(file.path);
  }
  return paths;
}

const ResourceFile* AssetBundle::Find(std::string_view asset, std::string_view extension) const {
  const ResourceFile* best = nullptr;
  const ResourceFile* namesake = nullptr;
  for (const ResourceFile& file : files_) {
    if (!extension.empty() && file.extension != extension) continue;
    // The slash in front makes only whole names match: myhero does not find hero. For
    // Assets/Art/Hero.png and the file Art/Hero, the extension is cut off and /assets/art/hero
    // ends with /art/hero. The name is built anew for each file because the cut depends on that
    // file's extension.
    std::string wanted = "/" + ToLower(asset);
    const std::string path = "/" + ToLower(file.path);
    // A path may itself end like its extension.
    if (wanted.ends_with(file.extension) && !wanted.ends_with(path))
      wanted.resize(wanted.size() - file.extension.size());
    // The longest matching path wins, and the first of equals. A match by file name alone counts
    // only if no path matched.
    if (wanted.ends_with(path) && (!best || file.path.size() > best->path.size())) best = &file;
    if (!namesake && path.substr(path.rfind('/')) == wanted) namesake = &file;
  }
  return best ? best : namesake;
}

void AssetBundle::Mount() const {
  for (const ResourceFile& file : files_) Resources::AddFile(file.Name(), file.bytes);
}

void AssetBundle::Unload() {
  // Emptied first, since this bundle is still in the list and the loop below would otherwise put
  // its own files back.
  const std::vector<ResourceFile> files = std::exchange(files_, {});
  parsed_.clear();
  for (const ResourceFile& file : files) {
    Resources::RemoveFile(file.Name());
    // Another bundle may hold the same file.
    for (const auto& other : Loaded()) {
      // The list runs from oldest to newest, so the newest bundle's copy is added last.
      const auto same = std::ranges::find(other->files_, file.Name(), &ResourceFile::Name);
      if (same != other->files_.end()) Resources::AddFile(file.Name(), same->bytes);
    }
  }
  // This may release the last share and destroy the bundle, so no member may be used after it.
  std::erase_if(Loaded(), [this](const auto& bundle) { return bundle.get() == this; });
}

}  // namespace nayvo
