#include "services/tracking/dq.h"

#include <algorithm>

#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/time/local_time.h"
#include "framework/persistence.h"
#include "services/adapters/adjust_event_helper.h"
#include "services/adapters/game_analytics_helper.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {
namespace {

using LevelAction = GameAnalyticsHelper::LevelEventAction;

constexpr const char* kInstallDateKey = "InstallDate";

/// A day after the install on which a return is noted, and the setting with its attribution token, if it has one.
struct Retention {
  int days;
  const char* tokenSetting;
};
constexpr Retention kRetentions[] = {
    {1, nullptr}, {3, "attribution.day3Token"}, {7, "attribution.day7Token"}, {14, nullptr}};

std::string PlayCountKey(int level) { return fmt::format("DQ_LevelCnt{}", level); }
int PlayCount(int level) { return ParseInt(Preferences::GetString(PlayCountKey(level))).value_or(0); }

template <class Enum>
int Code(Enum value) {
  return static_cast<int>(value);
}

}  // namespace

Dq& Dq::ins() {
  static Dq facade;
  return facade;
}

Dq::Dq() : ud(UserData::Single()), startPauseTime(LocalTime::Now()) {}

void Dq::SendGameStartDq() {
  QuillmoorHelper::LevelOpen();
  isOnGame = true;
  const int level = ud.currLevel();
  Preferences::SetString(PlayCountKey(level), std::to_string(PlayCount(level) + 1));
  GameAnalyticsHelper::TrackLevelEvent(LevelAction::LevelStart, level, 0);
  QuillmoorHelper::LevelStart(Code(currType));
}

void Dq::SeneGameEndDq(GameEndType endType, bool isPass, const std::string& a1, const std::string& a2) {
  isOnGame = false;
  const int level = ud.currLevel();
  if (isPass) {
    const std::string passKey = fmt::format("DQ_LevelPass{}", level);
    if (Preferences::GetString(passKey).empty()) Preferences::SetString(passKey, std::to_string(PlayCount(level)));
    ud.SetMaxUnlockLevel(std::max(ud.maxUnlockLevel(), level + 1));
    ud.SetSuccessLevelId(ud.successLevelId() + 1);
  }
  GameAnalyticsHelper::TrackLevelEvent(isPass ? LevelAction::LevelComplete : LevelAction::LevelFail, level, 0);
  QuillmoorHelper::LevelEnd(Code(endType), a1, a2);
}

void Dq::SendDatingStart(int id) {
  datId = id;
  isData = true;
  dataTIME = LocalTime::Now();
  QuillmoorHelper::Track("datingStart", {datId, indexer});
}

void Dq::SendDatingEnd(DatingEnd type) {
  QuillmoorHelper::Track("datingEnd", {datId, indexer, LocalTime::Now() - dataTIME, Code(type)});
  isData = false;
  indexer = type == DatingEnd::end ? 0 : indexer + 1;
}

void Dq::GdprJump() {
  if (ins().isData) ins().SendDatingEnd(DatingEnd::end);
  if (ins().isOnGame) ins().SeneGameEndDq(GameEndType::GDPR, false);
}

void Dq::SendClickButton(ButtonID button) { QuillmoorHelper::Track("clickButton", {1, Code(button)}); }

void Dq::SendGetItem(ItemType type, const std::string& id, ItemFrom from) {
  QuillmoorHelper::Track("getItem", {Code(type), id, Code(from)});
}

void Dq::SendAnimation(AniAction action, AnimationType type) {
  QuillmoorHelper::TrackJust("animation", {Code(action), Code(type)});
}

void Dq::SendPopup(Popup type, PopupAction action, int skinId) {
  QuillmoorHelper::Track("popup", {Code(type), Code(action), skinId == 0 ? EventValue() : EventValue(skinId)});
}

void Dq::SendGetGoldDq(int amount, GetCoinFrom from) { QuillmoorHelper::Track("gotCoin", {amount, Code(from)}); }

void Dq::SendUseGoldDq(int amount, UseCoinFrom from, const std::string& id) {
  QuillmoorHelper::Track("useCoin", {amount, Code(from), id});
}

void Dq::OnPauseChanged(bool paused) {
  if (paused) {
    startPauseTime = LocalTime::Now();
    return;
  }
  LoginTimeToInstall();
  Persistence::homeTime = Persistence::furnitureTime = Persistence::skinTime = 0;
  if (isData) dataTIME += LocalTime::Now() - startPauseTime;
}

void Dq::LoginTimeToInstall() {
  const auto installed = LocalTime::Parse(Preferences::GetString(kInstallDateKey));
  if (!installed) return SetInstallDate();
  const std::int64_t days = LocalTime::Day(LocalTime::Now()) - LocalTime::Day(*installed);
  const auto* retention = std::ranges::find(kRetentions, days, &Retention::days);
  const std::string key = fmt::format("day_{}_retained", days);
  if (retention == std::end(kRetentions) || IsSendLoginLog(key)) return;
  SetSendLoginLog(key);
  if (!retention->tokenSetting) return;
  AdjustEventHelper::TrackAdjustEvent(Settings::Text(retention->tokenSetting));
  // The setting's name stands in for the token, which is never logged.
  Log::Info("================AdjustEventHelper========================{}", retention->tokenSetting);
}

void Dq::SetInstallDate() { Preferences::SetString(kInstallDateKey, LocalTime::Format(LocalTime::Now())); }

void Dq::SetSendLoginLog(const std::string& key) {
  Preferences::SetInt(key, 1);
  Preferences::Save();
}

bool Dq::IsSendLoginLog(const std::string& key) { return Preferences::GetInt(key) == 1; }

}  // namespace nayvo
