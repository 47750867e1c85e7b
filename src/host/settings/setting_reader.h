#pragma once

#include "host/settings/scriptable_object_reader.h"
#include "host/settings/setting_asset.h"

namespace nayvo {

/// Gives the build's `SettingAsset`.
class SettingReader : public IScriptableObjectReader<SettingReader, SettingAsset> {
 public:
  std::string ScriptableObjectAssetNameInResources() const override { return "SettingAsset"; }
  std::string SubGameScriptableObjectAssetNameInResources() const override { return "SubGameSettingAsset"; }

  /// The record, for callers that cannot do without. Throws when none is packaged.
  static SettingAsset& Required() {
    if (!ScriptableObject()) throw Error("missing resource SettingAsset.json");
    return *ScriptableObject();
  }

  /// The name of the record's language, such as "Chinese".
  static std::string LanguageName() { return std::string(nayvo::LanguageName(Required().Language)); }
};

}  // namespace nayvo
