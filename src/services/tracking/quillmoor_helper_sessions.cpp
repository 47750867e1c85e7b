#include <cstdlib>

#include "engine/io/preferences.h"
#include "engine/time/clock.h"
#include "engine/time/local_time.h"
#include "framework/persistence.h"
#include "framework/time_record.h"
#include "services/tracking/dq.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSessionIndexKey = "SessionIndex";
constexpr const char* kSessionOverKey = "SessionOver";
/// A longer stay in the background, in seconds, begins a new session.
constexpr int SESSION_INTERUPTION_THRESHOLD = 60;
/// A phone also reports the start as a resume; one this soon after the start is that echo.
constexpr auto kEchoWindow = 2s;

TimeRecord gameTime;
TimeRecord backTime;
/// Levels started since the last "background" event.
int levelStartNum = 0;

void RaiseSessionIndex() {
  Preferences::SetInt(kSessionIndexKey, Preferences::GetInt(kSessionIndexKey) + 1);
  Preferences::Save();
}

void TrackSession(double seconds) {
  QuillmoorHelper::TrackJust("$session", {static_cast<int>(seconds), Preferences::GetInt(kSessionIndexKey)});
}

}  // namespace

QuillmoorHelper::Moment QuillmoorHelper::Now() { return ConvertFromUnixTimestamp(Clock::Wall()); }

std::int64_t QuillmoorHelper::ConvertToUnixTimestamp(Moment moment) {
  return std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
}

bool QuillmoorHelper::CheckDateChange(Moment a, Moment b) {
  const auto day = [](Moment moment) { return LocalTime::Day(moment.time_since_epoch().count() + Clock::UtcOffset()); };
  return day(a) != day(b);
}

void QuillmoorHelper::TriggerAppStartEvent() {
  if (Instance) Instance->OnPauseChanged(false);
}

void QuillmoorHelper::OnPauseChanged(bool paused) {
  Dq::ins().OnPauseChanged(paused);
  if (!paused) return OnResume();
  TimeSend();
  TrackBackground();
  backTime.StartRecord();
  TrackSessionRecord2();
}

void QuillmoorHelper::OnResume() {
  const int resume = ResumeCount++;
  if (resume == 1) FirstResumeTime = Now();
  if (resume == 2 && Now() - FirstResumeTime < kEchoWindow) return;
  BeginSession();
  backTime.RecordTime();
  UpdateSessionIndex();
}

void QuillmoorHelper::OnTickBySecond() {
  // Dates are compared, not seconds, so a tick that misses midnight still splits the session.
  if (!dayEnded_ && CheckDateChange(sessionStartTime, Now() + 1s)) {
    dayEnded_ = true;
    TrackBackground();
    TrackSession(SessionSeconds());
  }
  if (CheckDateChange(sessionStartTime, Now())) {
    BeginSession();
    RaiseSessionIndex();
  }
}

void QuillmoorHelper::BeginSession() {
  TrackJust("$login");
  sessionStartTime = Now();
  dayEnded_ = false;
}

void QuillmoorHelper::TrackBackground() {
  const EventValue screen =
      Persistence::viewType == Persistence::kConsentView ? EventValue() : EventValue(Persistence::viewType);
  TrackJust("background", {SessionSeconds(), std::exchange(levelStartNum, 0), Persistence::homeTime,
                           Persistence::skinTime, Persistence::furnitureTime, screen});
}

void QuillmoorHelper::TrackSessionRecord2() {
  Preferences::SetString(kSessionOverKey, std::to_string(ConvertToUnixTimestamp(Now())));
  if (SessionSeconds() >= 1) TrackSession(SessionSeconds());
}

void QuillmoorHelper::UpdateSessionIndex() {
  const std::int64_t ended = std::strtoll(Preferences::GetString(kSessionOverKey, "0").c_str(), nullptr, 10);
  const std::int64_t began = ConvertToUnixTimestamp(sessionStartTime);
  if (began < ended || began - SESSION_INTERUPTION_THRESHOLD > ended) RaiseSessionIndex();
}

void QuillmoorHelper::LevelStart(int startType) {
  gameTime.StartRecord();
  backTime.ResetRecordTime();
  TrackJust("levelStart", {startType});
  ++levelStartNum;
}

void QuillmoorHelper::LevelEnd(int endType, const std::string& a1, const std::string& a2) {
  TrackJust("levelEnd", {gameTime.GetTime() - backTime.GetRecordTime(), endType, a1, a2});
}

}  // namespace nayvo
