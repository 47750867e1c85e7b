/*
 * Queues level events and passes them to the analytics client. Init creates the lasting object if
 * the keys suffice, and its routine waits for the ad mediation, starts the client and then looks
 * at the queue once a second. TrackLevelEvent flushes at once when the client is ready, otherwise
 * the routine picks the event up later.
 */
#include "services/adapters/game_analytics_helper.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "host/bridge/qz_native.h"
#include "services/adapters/ad_mediation.h"

namespace nayvo {

void GameAnalyticsHelper::SetGameAnalyticsConfig(std::string iOSAppKey, std::string iOSAppSecret,
                                                 std::string androidAppKey, std::string androidAppSecret) {
  IOSAppKey = std::move(iOSAppKey);
  IOSAppSecret = std::move(iOSAppSecret);
  AndroidAppKey = std::move(androidAppKey);
  AndroidAppSecret = std::move(androidAppSecret);
}

bool GameAnalyticsHelper::CheckConfig() {
  return QzNative::Instance().GetChannelName() != "GOOGLE_PLAY" ||
         (!AndroidAppKey.empty() && !AndroidAppSecret.empty());
}

void GameAnalyticsHelper::Init() {
  if (!Instance && CheckConfig()) Object::Create("__GAME_ANALYTICS_HELPER__").Add<GameAnalyticsHelper>();
}

void GameAnalyticsHelper::OnCreated() {
  Instance = this;
  Scene::KeepAcrossLoads(GetObject());
  Start(RunClient(AndroidAppKey, AndroidAppSecret));
}

// The keys are taken by value so that the routine holds its own copies across the wait.
Routine GameAnalyticsHelper::RunClient(std::string AppKey, std::string AppSecret) {
  co_await WaitForAdMediation();
  NativeImpl->Init(AppKey, AppSecret);
  Flush();
  _isInted = true;
  while (true) {
    co_await Seconds(1);
    if (!LevelEventQueue.empty() && IsNativeSDKInitiaized()) Flush();
  }
}

void GameAnalyticsHelper::TrackLevelEvent(LevelEventAction userAction, int level, int score) {
  if (!Instance) return Log::Error("GameAnaltyics Not Initialized When Track Level Event.");
  // Queued even when the client is ready, so that events already waiting go out ahead of this one.
  Instance->LevelEventQueue.push_back({userAction, level, score});
  if (!Instance->IsNativeSDKInitiaized())
    return Log::Info("GameAnalytics Native SDK is Not Initialized. Cache Level Event.");
  Log::Info("GameAnalytics Track Level Event.");
  Instance->Flush();
}

void GameAnalyticsHelper::Flush() {
  // The queue is swapped for an empty one first, so the loop walks a list that nothing else can
  // change.
  for (const LevelEvent& event : std::exchange(LevelEventQueue, {})) {
    NativeImpl->TrackLevelEvent(event.UserAction, event.Level, event.Score);
  }
}

}  // namespace nayvo
