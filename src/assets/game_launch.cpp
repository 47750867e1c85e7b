/*
 * Runs the launch sequence as a routine: wait for the bundle manager, preload the marked bundles,
 * then wait for the first scene's bundles and load it. The preload callbacks write preloaded_ and
 * failure_, which Preload polls once a frame. Errors thrown on the way end the sequence before the
 * scene is loaded.
 */
#include "assets/game_launch.h"

#include "assets/wait_until_scene_is_ready.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_loader.h"

namespace nayvo {

NAYVO_COMPONENT(GameLaunch);

void GameLaunch::Load(const Fields& fields) {
  fields.Read("firstSceneName", firstSceneName);
  fields.Read("preloadRatio", preloadRatio);
}

Routine GameLaunch::Launch() {
  const Handle<AssetBundleManager> manager = AssetBundleManager::Instance();
  co_await Until([manager] { return manager->WaitForLaunch(); });
  if (!manager->isReady)
    throw Error("the asset bundles could not be started (code {})", static_cast<int>(Logger::ErrorCode));
  co_await Preload();
  co_await NextFrame();

  // The callback holds a Handle and tests it, as the component may be gone by then. With a ratio
  // of 0.6, half the scene's work reports 0.8.
  const WaitUntilSceneIsReady scene(firstSceneName, [self = Handle(this)](float done) {
    if (self) self->Report(Lerp(self->preloadRatio, 1.f, done));
  });
  if (!scene.IsReady()) co_await scene.WhenOver();
  if (!scene.IsReady()) throw Error("the bundles of the scene {} could not be loaded", firstSceneName);
  if (manager->updater.Busy()) co_await NextFrame();
  SceneLoader::LoadAsync(firstSceneName);
}

Routine GameLaunch::Preload() {
  const BundleRecords records = AssetBundleManager::RequiredManifest().GetAllPreloadAssetBundleInfos();
  for (const BundleRecord& record : records) {
    const auto arrive = [this, record](const AssetBundleHelper::Bundle& bundle) {
      bundle ? void(++preloaded_) : void(failure_ = record->assetBundleName + " is not a bundle");
    };
    Start(AssetBundleDownloadHelper::PreloadAssetBundleWithDependenciesCoroutine(
        record, arrive, [this](const Error& error) { failure_ = error.what(); }));
  }
  // This flag lags one pass behind the count, so the full share is still reported. With no records
  // it starts false, which avoids dividing by zero.
  bool waiting = preloaded_ < records.size();
  for (co_await NextFrame(); waiting; co_await NextFrame()) {
    if (!failure_.empty()) throw Error("a bundle could not be preloaded: {}", failure_);
    Report(preloadRatio * preloaded_ / records.size());
    waiting = preloaded_ < records.size();
  }
}

void GameLaunch::Report(float progress) const {
  if (OnUpdateProgress) OnUpdateProgress(progress);
}

}  // namespace nayvo
