/*
 * Implements two bindings for game analytics: one forwards to an object of the shell, the other
 * writes log lines. On the shell's binding Init comes first, because the later calls go through
 * the object that it makes.
 */
#include "services/adapters/ga_native_interface.h"

#include "engine/core/log.h"

namespace nayvo {

void GAAndroidNativeHelper::Init(const std::string& appKey, const std::string& appSecret) {
  ajo = CallBridge::GetShell().NewObject(kClientClass);
  ajo->Call("init", {appKey, appSecret});
}

bool GAAndroidNativeHelper::IsNativeSDKInitialized() { return NativeAs<bool>(ajo->Call("isInitialized")); }

void GAAndroidNativeHelper::TrackLevelEvent(LevelEventAction userAction, int level, int score) {
  ajo->Call("trackLevelEvent", {static_cast<int>(userAction), level, score});
}

void GADummyNativeHelper::Init(const std::string&, const std::string&) {
  Log::Info("Game Analytics Initialize in Editor Mode.");
}

void GADummyNativeHelper::TrackLevelEvent(LevelEventAction userAction, int level, int /*score*/) {
  // The empty first entry fills index 0, as the actions count from 1: LevelFail is 3 and picks the
  // fourth entry.
  constexpr const char* kNames[] = {"", "LevelStart", "LevelComplete", "LevelFail"};
  Log::Info("Game Analytics Track Level Event in Editor Mode! Action : {}, Level : {}.",
            kNames[static_cast<int>(userAction)], level);
}

}  // namespace nayvo
