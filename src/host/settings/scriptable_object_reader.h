#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "host/files/file_helper.h"

namespace nayvo {

/// Loads one packaged record and shares it for the whole run. `Reader` derives from this and names the record.
template <class Reader, class Asset>
class IScriptableObjectReader {
 public:
  virtual ~IScriptableObjectReader() = default;
  virtual std::string ScriptableObjectAssetNameInResources() const = 0;
  virtual std::string SubGameScriptableObjectAssetNameInResources() const = 0;

  /// The sub-game's record when there is one, else the main one; null when neither is packaged.
  static Asset* ScriptableObject() {
    static const Reader s_reader;
    if (!s_asset) s_asset = Resources::Load<Asset>(s_reader.SubGameScriptableObjectAssetNameInResources());
    if (!s_asset) s_asset = Resources::Load<Asset>(s_reader.ScriptableObjectAssetNameInResources());
    if (!s_asset)
      Log::Error("Resources 资源目录中无法找到 配置文件 -> {}", s_reader.ScriptableObjectAssetNameInResources());
    return s_asset.get();
  }

  /// Lays "settingasset.json" of the streaming assets over a record that has been loaded.
  static void ResetToStreamingAssetJson() {
    if (!s_asset) return;
    const std::string text = FileHelper::ReadStreamingAssetsFileAllText("settingasset.json");
    if (!text.empty()) s_asset->Load(JsonDocument({"settingasset", ".json", text}).Root());
  }

 private:
  static inline std::shared_ptr<Asset> s_asset;
};

}  // namespace nayvo
