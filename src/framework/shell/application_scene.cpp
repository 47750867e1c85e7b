#include "framework/shell/application_scene.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/call_bridge.h"
#include "engine/io/device.h"
#include "engine/io/settings.h"
#include "engine/time/local_time.h"
#include "framework/common.h"
#include "framework/shell/game_loading_view.h"
#include "framework/ui/dialog_box.h"
#include "framework/voice.h"
#include "host/bridge/qz_native.h"
#include "host/runtime_debug.h"
#include "host/settings/setting_reader.h"
#include "host/sound/vk_sound_2d.h"
#include "services/adapters/adjust_event_helper.h"
#include "services/adapters/facebook_event_helper.h"
#include "services/adapters/game_analytics_helper.h"
#include "services/ads/ads_manager.h"
#include "services/ads/cross_promo_view.h"
#include "services/consent/gdpr_init.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {
namespace {

constexpr const char* kStoreIdentifier = "com.vexo.nayvo";
constexpr int kNativeVersion = 2;

void ChooseLanguage() {
  const bool simplified = Device::language == SystemLanguage::ChineseSimplified;
  SettingReader::Required().Language = simplified ? SystemLanguage::Chinese : Device::language;
  Common::Reset(ToLower(SettingReader::LanguageName()));
}

void StartAnalytics() {
  QuillmoorHelper::Init(Settings::Text("tracking.appId"), Settings::Text("tracking.appKey"));
  QuillmoorHelper::TriggerAppStartEvent();
  AdjustEventHelper::Init("", Settings::Text("attribution.appToken"));
  FacebookEventHelper::Init();
  GameAnalyticsHelper::SetGameAnalyticsConfig(
      Settings::Text("gameAnalytics.iosGameKey"), Settings::Text("gameAnalytics.iosSecretKey"),
      Settings::Text("gameAnalytics.androidGameKey"), Settings::Text("gameAnalytics.androidSecretKey"));
  GameAnalyticsHelper::Init();
}

void ShowDeviceIdentifier(bool switchedOn) {
  if (switchedOn) DialogBox::Create(QzNative::Instance().GetDeviceUID(), nullptr, [] {});
}

}  // namespace

NAYVO_COMPONENT(ApplicationScene);

void ApplicationScene::SuperOnAwake() {
  Log::enabled = false;
  VkApplication::SuperOnAwake();
  Initialize();
}

void ApplicationScene::Initialize() {
  QzNative::Instance().Start(kStoreIdentifier);
  ChooseLanguage();
  const bool signedIn = CallBridge::GetShell().SignIn();
  Log::Info("*** Authenticate: success = {}", signedIn ? "True" : "False");
  StartAnalytics();
  QzNative::Instance().SetTorvaneNativeAndroidVersion(kNativeVersion);
  CrossPromoView::Init();
  AdsManager::Init();
  VkSound2D::isLoadFromResources = true;
  Voice::PlayNewBgMusic("BGM:bg");
}

void ApplicationScene::OnFirstFrame() {
  GameLoadingView::Create(GdprInit::Create);
  RuntimeDebug::CreateRuntimeCommand("debug", RuntimeDebug::Sequence(Settings::Numbers("app.debugSequence")),
                                     ShowDeviceIdentifier);
}

void ApplicationScene::OnFocusChanged(bool isFocus) {
  QzNative::Instance().ClearAllLocalNotifications();
  const std::string now = LocalTime::Format(LocalTime::Now(), "%F %T");
  if (isFocus) return Log::Info("ApplicationScene--------进入前台 {}", now);
  QzNative::Instance().AddCommonLocalNotifications(Common::GetString("nextday"), Common::GetString("thirdday"),
                                                   Common::GetString("fourthday"));
  Log::Info("ApplicationScene--------进入后台 {}", now);
}

}  // namespace nayvo
