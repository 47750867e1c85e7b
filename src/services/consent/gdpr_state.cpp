#include "engine/core/log.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_loader.h"
#include "framework/ui/talk_view.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "host/bridge/qz_native.h"
#include "services/consent/gdpr.h"

namespace nayvo {
namespace {

constexpr const char* kScene = "GDPR";
constexpr const char* kAppliesKey = "IsEUName";
constexpr const char* kHasChosenKey = "UserChoose";

}  // namespace

bool Gdpr::IsEu() { return Preferences::GetInt(kAppliesKey) == 1; }
bool Gdpr::IsUserChoose() { return Preferences::GetInt(kHasChosenKey) == 1; }
bool Gdpr::GetChoose(const std::string& key) { return Preferences::GetInt(key) == 0; }
bool Gdpr::IsSceneActive() { return SceneLoader::ActiveName() == kScene; }

std::string Gdpr::GetEmailDeviceUID() {
  return IsEu() && !DQIsOpen() ? Device::UniqueIdentifier() : QzNative::Instance().GetDeviceUID();
}

void Gdpr::ChangeToThis(int page) {
  Log::Info("---------------:ChangeToThis");
  if (IsSceneActive()) return;
  pageNum = page;
  // The windows of the level or room that is left would otherwise play on beneath the pages, and a question that
  // waits for its answer would stay up for good.
  SceneLoader::LoadAsync(kScene, {}, [] {
    UiHandle::CloseAllWindows();
    TalkView::CloseTalk();
  });
}

void Gdpr::ShowOnAppLaunch() {
  Log::Info("---------------:ShowOnAppLaunch");
  if (IsSceneActive()) return;
  Preferences::SetInt(kAppliesKey, 1);
  Preferences::Save();
  ChangeToThis(kGreetingPage);
}

void Gdpr::StartGame() { API::GameLaunch(); }

void Gdpr::JustStartGame() {
  StartGame();
  Preferences::SetInt(kHasChosenKey, 1);
  Preferences::Save();
}

void Gdpr::PostGDPRCallback() { QzNative::Instance().SetGDPRAdsConsent(GetChoose(kAdvertisingKey)); }

}  // namespace nayvo
