#include "services/tracking/quillmoor_helper.h"

#include "data/define.h"
#include "data/tables/level_template.h"
#include "data/tables/skin_template.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/time/local_time.h"
#include "framework/shell/game_loading_view.h"
#include "host/bridge/qz_native.h"
#include "services/remoteconfig/ab_test.h"
#include "services/remoteconfig/remote_config.h"
#include "services/tracking/dq_broken_network_log.h"

namespace nayvo {
namespace {

using Group = Define::GroupTest;

constexpr const char* kInstalledKey = "_DQ_INSTALL";
constexpr const char* DOMESTIC_ACTIVE_URL = "/installs.do/quillmoor/";
/// Gives the shell time to fetch the remote configuration.
constexpr float kInitDelay = 3;

int ChooseVersion() {
  for (const char* key : {"confversion", "last_confversion"}) {
    const int version = RemoteConfig::GetRemoteConfigIntValue(key);
    if (version >= static_cast<int>(Group::GroupA) && version <= static_cast<int>(Group::GroupF)) return version;
  }
  return static_cast<int>(Group::Default);
}

}  // namespace

void QuillmoorHelper::Init(const std::string& appId, const std::string& appKey) {
  if (Instance) return;
  AppID = appId;
  AppKey = appKey;
  Object::Create("__Quillmoor__Helper__").Add<QuillmoorHelper>();
}

void QuillmoorHelper::OnCreated() {
  Instance = this;
  Scene::KeepAcrossLoads(GetObject());
  // Without a host, what an earlier run has queued stays where it is.
  DqBrokenNetworkLog::Init(GetObject(), Address("").empty() ? nullptr : ResendTrackDQEvent);
  if (Preferences::GetInt(kInstalledKey) == 0) ReportInstall();
  AbTest::LoginInit();
  Log::Info("RemoteConfig Not Inited. Delay Init.");
  Start(DelayInit(kInitDelay));
}

Routine QuillmoorHelper::DelayInit(float seconds) {
  co_await Seconds(seconds);
  DoInit();
}

void QuillmoorHelper::DoInit() {
  ResetConversion(ChooseVersion());
  inited = true;
  for (const EventParams& event : std::exchange(list, {})) TrackJust(event.key, event.param);
  Repeat(1, 1, [this] { OnTickBySecond(); });
  GameLoadingView::Remove();
}

void QuillmoorHelper::ResetConversion(int version) {
  conversion = version;
  Preferences::SetString("rmtcfg_confversion", std::to_string(version));
  const auto group = static_cast<Group>(version);
  const bool combined = group == Group::GroupE || group == Group::GroupF;
  Define::addNew6Play = combined || group == Group::GroupB;
  Define::defaultSkinChange = combined || group == Group::GroupC;
  Define::addTipReward = combined || group == Group::GroupD;
  Define::isFirstInter = group == Group::GroupF;
  LevelTemplate::Reset();
  SkinTemplate::Reset();
}

std::string QuillmoorHelper::GetConfVersion() {
  return AbTest::IsOpenABTest ? AbTest::confVersion : std::to_string(conversion);
}

void QuillmoorHelper::ReportInstall() {
  AbTest::InstallInit();
  Preferences::SetInt(kInstalledKey, 1);
  Preferences::Save();
  QzNative& native = QzNative::Instance();
  TrackJust("$install",
            {native.GetHalvexBIStyleDeviceType(), native.GetDeviceOSFullname(), 0, LocalTime::StandardZoneName()});
  TrackDomesticActiveUser();
}

void QuillmoorHelper::TrackDomesticActiveUser() {
  const std::string address = Address(DOMESTIC_ACTIVE_URL);
  if (address.empty()) return;
  QzNative& native = QzNative::Instance();
  const std::string query =
      fmt::format("{}?id={}&network={}&country=CN&deviceName={}&osName=android&osVersion={}", Http::Escape(AppID),
                  Http::Escape(native.GetDeviceUID()), Http::Escape(native.GetChannelName()),
                  Http::Escape(native.GetHalvexBIStyleDeviceType()),
                  Http::Escape(ReplaceAll(native.GetDeviceOSFullname(), "Android ", "")));
  Log::Info("Domestic Install Request URL : {}{}", address, query);
  Http::Send(this, {.url = address + query, .headers = {{"sign", Sign(query)}}}, [](const HttpResponse& response) {
    if (response.Succeeded()) return Log::Info("DQ Get Method succeeds.");
    Log::Info("DQ Get Method Error is {}", response.Failure());
  });
}

}  // namespace nayvo
