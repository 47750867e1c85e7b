#include "engine/core/logged_attempt.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/template.h"
#include "fuzz/fuzz.h"
#include "fuzz/zip_input.h"

namespace nayvo {

/// A bundle is refused, or can be searched, have its scenes read, and be unloaded.
void fuzz::Try(const std::string& bytes) {
  const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(AsZip(bytes));
  if (!bundle) return;
  for (const std::string& name : Split(bytes, "\n")) bundle->Contains(name);
  for (const std::string& scene : bundle->ScenePaths()) {
    Require(bundle->Contains(scene), "a listed scene is found");
    LoggedAttempt([&] { bundle->LoadAsset<Template>(scene); });
  }
  bundle->Unload();
  Require(AssetBundle::AllLoaded().empty(), "nothing stays loaded");
}

}  // namespace nayvo
