/*
 * Packs resource files into zip bundles as a JSON plan directs, and describes them all in one
 * manifest. For each bundle, Pack gathers the matching files, writes the archive and appends its
 * records to the manifest, which PackBundles writes out at the end. Sorted entries and a fixed
 * time keep the archives repeatable.
 */
#include "bake/frame/bundle_packer.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/io/zip_archive.h"

namespace nayvo::bake {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr std::string_view kBasePath = "assets/res/";
constexpr std::string_view kSceneFolder = "Scenes/";
/// Every entry has this time, so that packing again gives the same bytes.
constexpr double kEntryTime = 1'000'000'000;

std::vector<ZipArchive::Entry> Collect(const std::string& resources, const Names& prefixes) {
  std::vector<ZipArchive::Entry> entries;
  // The set sorts the files by path, because a directory is listed in no particular order and the
  // order of entries changes the bytes of the archive.
  for (const auto& file : std::set(fs::recursive_directory_iterator(resources), {})) {
    const std::string name = file.path().lexically_relative(resources);
    // Prefixes are compared as plain text, so "Rooms" also takes "Rooms2/a.png", while "Rooms/"
    // does not.
    const bool wanted =
        std::ranges::any_of(prefixes, [&name](const std::string& prefix) { return name.starts_with(prefix); });
    if (wanted && file.is_regular_file()) entries.push_back({name, RequireFile(file.path())});
  }
  return entries;
}

/// Writes one bundle into `folder` and adds its records to the manifest.
void Pack(const Json& plan, const std::string& resources, const std::string& folder, Json& manifest) {
  const std::string name = plan.at("name");
  const std::vector<ZipArchive::Entry> entries = Collect(resources, plan.at("files"));
  if (entries.empty()) throw Error("the bundle {} would be empty", name);
  const std::string bytes = ZipArchive::Write(entries, kEntryTime);
  WriteFile(PathInside(folder, name), bytes);

  std::set<std::string> assets;
  Names scenes;
  for (const ZipArchive::Entry& entry : entries) {
    // Assets are listed without extension and in lower case: "Audio/Tap.ogg" becomes
    // "assets/res/audio/tap". Files that differ only in extension share one asset name. Scenes
    // keep their case and get no base path.
    const std::string path = fs::path(entry.name).replace_extension();
    if (!path.starts_with(kSceneFolder)) {
      assets.insert(std::string(kBasePath) + ToLower(path));
      continue;
    }
    scenes.push_back(path);
    manifest["sceneInfos"].push_back({{"sceneLevelName", path.substr(kSceneFolder.size())}, {"scenePath", path}});
  }
  // The checksum and size are those of the finished archive, not of the files inside it.
  manifest["assetBundleInfos"].push_back({
      {"assetBundleName", name},
      {"fileName", name},
      {"assets", assets},
      {"scenes", scenes},
      {"dependencies", plan.value("dependencies", Names())},
      {"crc", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())},
      {"size", bytes.size()},
      {"isPreload", plan.value("preload", false)},
  });
}

}  // namespace

void PackBundles(const std::string& planText, const std::string& resources, const std::string& out) {
  // Comments are allowed in the plan, but broken JSON throws.
  const Json plan = Json::parse(planText, nullptr, true, /*ignore_comments=*/true);
  const std::string folder = PathInside(out + "/StreamingAssets/AssetBundle", ToLower(plan.value("game", "nayvo")));
  Json manifest = {
      {"version", plan.value("version", "")},
      {"assetBundleLocateBasePath", kBasePath},
      {"assetBundleInfos", Json::array()},
      {"sceneInfos", Json::array()},
  };
  for (const Json& bundle : plan.at("bundles")) Pack(bundle, resources, folder, manifest);
  // The manifest comes last, so if a bundle throws, the previous manifest stays as it was, though
  // earlier bundles are already written.
  WriteFile(out + "/ResourcesManifest.cfg.json", manifest.dump(2));
}

}  // namespace nayvo::bake
