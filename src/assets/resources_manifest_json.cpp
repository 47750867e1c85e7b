/*
 * Converts the manifest to and from JSON. One ForFields overload for each record type lists the
 * stored fields, and the generic Read and Write pass it a visitor, so both directions use the same
 * keys. The two record lists are handled apart, in Overwrite and SaveJson. FromFile fills a new
 * manifest through Overwrite, while Load applies it to the shared one.
 */
#include <nlohmann/json.hpp>

#include "assets/resources_manifest.h"
#include "engine/core/files.h"
#include "engine/core/outside_json.h"
#include "host/qz_engine_helper.h"

namespace nayvo {
namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// Each of these names a record's stored fields, in order, for both reading and writing.

void ForFields(auto& bundle, auto visit)
  requires requires { bundle.crc; }
{
  visit("assetBundleName", bundle.assetBundleName);
  visit("fileName", bundle.fileName);
  visit("assets", bundle.assets);
  visit("scenes", bundle.scenes);
  visit("dependencies", bundle.dependencies);
  visit("crc", bundle.crc);
  visit("size", bundle.size);
  visit("isPreload", bundle.isPreload);
}

// The requires clause selects the overload by a member of the record: crc, scenePath or version. A
// field added to a list is both read and written.
void ForFields(auto& scene, auto visit)
  requires requires { scene.scenePath; }
{
  visit("sceneLevelName", scene.sceneLevelName);
  visit("scenePath", scene.scenePath);
  visit("extraDependencies", scene.extraDependencies);
}

void ForFields(auto& manifest, auto visit)
  requires requires { manifest.version; }
{
  visit("version", manifest.version);
  visit("assetBundleLocateBasePath", manifest.assetBundleLocateBasePath);
  visit("isGreedyMode", manifest.isGreedyMode);
  visit("isUsingLRU", manifest.isUsingLRU);
}

void ReadField(const Json& json, auto& field) { json.get_to(field); }
// The cast keeps the low 32 bits, so a CRC stored as -1 is read as 4294967295.
void ReadField(const Json& json, std::uint32_t& field) { field = static_cast<std::uint32_t>(WholeNumberOf(json)); }
/// A size below 0 is as unknown as 0.
void ReadField(const Json& json, std::int64_t& field) { field = std::max<std::int64_t>(WholeNumberOf(json), 0); }

// A key missing from the JSON leaves the field as it was in the `record` passed in.
template <class Record>
Record Read(const Json& json, Record record = {}) {
  if (!json.is_object()) throw Error("the manifest holds something else in place of an object");
  ForFields(record, [&json](const char* key, auto& field) {
    if (json.contains(key)) ReadField(json.at(key), field);
  });
  return record;
}

Json Write(const auto& record) {
  Json json;
  ForFields(record, [&json](const char* key, const auto& field) { json[key] = field; });
  return json;
}

}  // namespace

std::shared_ptr<ResourcesManifest> ResourcesManifest::FromFile(const ResourceFile& file) {
  auto manifest = std::make_shared<ResourcesManifest>();
  manifest->Overwrite(file.bytes);
  return manifest;
}

std::shared_ptr<ResourcesManifest> ResourcesManifest::Load(const std::string& filePath) {
  const std::optional<std::string> text = ReadFile(filePath);
  if (!text) return nullptr;
  Instance()->Overwrite(*text);
  return Instance();
}

std::string ResourcesManifest::GetResVersion() { return QzEngineHelper::GetSystemYMDHMS(); }

void ResourcesManifest::Overwrite(const std::string& text) {
  const Json json = ParseOutsideJson(text);
  // All the work is done on a copy, so an exception leaves this object untouched. The look-up
  // tables are copied too and still point to the old records until Build runs again.
  ResourcesManifest next = Read(json, *this);
  // A list that is present replaces the old one whole; an absent one keeps it. Null entries are
  // skipped here, but among the scenes they throw.
  if (const auto bundles = json.find("assetBundleInfos"); bundles != json.end()) {
    next.assetBundleInfos.clear();
    for (const Json& item : *bundles) {
      if (!item.is_null())
        next.assetBundleInfos.push_back(std::make_shared<AssetBundleInfo>(Read<AssetBundleInfo>(item)));
    }
  }
  if (const auto scenes = json.find("sceneInfos"); scenes != json.end()) {
    next.sceneInfos.clear();
    for (const Json& item : *scenes) next.sceneInfos.push_back(Read<SceneInfo>(item));
  }
  *this = std::move(next);
}

bool ResourcesManifest::SaveJson(const std::string& filePath) const {
  Json json = Write(*this);
  // The arrays are set up first so that an empty list is written as [] and clears the old one when
  // read back.
  json["assetBundleInfos"] = Json::array();
  json["sceneInfos"] = Json::array();
  for (const BundleRecord& record : assetBundleInfos) json["assetBundleInfos"].push_back(Write(*record));
  for (const SceneInfo& scene : sceneInfos) json["sceneInfos"].push_back(Write(scene));
  WriteFile(filePath, kByteOrderMark + json.dump());
  return true;
}

}  // namespace nayvo
