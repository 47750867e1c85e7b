#pragma once

#include "host/settings/scriptable_object_reader.h"
#include "host/settings/setting_asset.h"

namespace nayvo {

/// Gives the build's `SettingAsset`.
class SettingReader : public IScriptableObjectReader<SettingReader, SettingAsset> {
 public:
  std::string ScriptableObjectAssetNameInResources() const override { return "SettingAsset"; }
  std::string SubGameScriptableObjectAssetNameInResources() const override { return "SubGameSettingAsset"; }

  /// The name of the record's language, such as "Chinese". Throws when no record is packaged.
  static std::string LanguageName() {
    if (!ScriptableObject()) throw Error("missing resource SettingAsset.json");
    return std::string(nayvo::LanguageName(ScriptableObject()->Language));
  }
};

}  // namespace nayvo
