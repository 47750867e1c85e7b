#include "assets/resources_manifest.h"
#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"
#include "fuzz/fuzz.h"

namespace nayvo {

/// A manifest is refused, or answers every question and can be saved and read again.
void fuzz::Try(const std::string& bytes) {
  ResourcesManifest manifest;
  if (!LoggedAttempt([&] { manifest.Overwrite(bytes); })) return;
  for (const BundleRecord& record : manifest.assetBundleInfos) manifest.GetAllDependencyInfos(*record);
  for (const SceneInfo& scene : manifest.sceneInfos) manifest.FindAssetBundleByScene(scene.sceneLevelName, {"extra"});
  manifest.GetAllPreloadAssetBundleInfos();

  static const std::string file = EmptyFolder() + "/manifest";
  manifest.SaveJson(file);
  ResourcesManifest again;
  again.Overwrite(RequireFile(file));
  Require(again.assetBundleInfos.size() == manifest.assetBundleInfos.size(), "every bundle is read back");
}

}  // namespace nayvo
