#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/io/http_request.h"
#include "engine/scene/component.h"
#include "services/tracking/event_value.h"

namespace nayvo {

/// The tracking client: it turns events into records, posts them signed, keeps the sessions, and ends the loading
/// view once it has chosen the configuration version. Nothing is recorded while analytics is refused, or when the
/// settings name no tracking host.
class QuillmoorHelper : public Component {
 public:
  enum class GameState { InTheGame, OutTheGame };
  enum class AdsFailReason { None, NetworkNotReachable, NotReady, UserCancel, Timeout, Cooldown };
  using Moment = std::chrono::sys_time<std::chrono::duration<double>>;

  static inline Handle<QuillmoorHelper> Instance;

  /// Makes the client, once.
  static void Init(const std::string& appId, const std::string& appKey);
  /// Counts the app's start as a return to the foreground.
  static void TriggerAppStartEvent();
  static bool IsQuillmoorEnabled() { return true; }

  // Events. One with more than 8 values is refused; without a network they wait in `DqBrokenNetworkLog`.

  /// Goes out with the next batch.
  static void Track(const std::string& name, const EventValues& values = {});
  /// Goes out alone, at once or as soon as the client is initialised.
  static void TrackJust(const std::string& name, const EventValues& values = {});
  static void TrackADS(const std::string& eventName, int actionID, int originID, AdsFailReason failed);
  static void TrackDeviceInfo();

  /// The play time that `LevelEnd` reports leaves out time in the background.
  static void LevelStart(int startType);
  static void LevelEnd(int endType, const std::string& a1, const std::string& a2);

  // The game state decides which level number a record carries. Ad events use the state at their request.
  static void LevelOpen() { gamestate = GameState::InTheGame; }
  static void LevelClose() { gamestate = GameState::OutTheGame; }
  static void SetAdsGameState() { playAdsGameState = gamestate; }
  static int QuillmoorHelperLevel(const std::string& name);

  /// Sets the configuration version and the content flags that follow from it, and rebuilds the tables.
  static void ResetConversion(int version);
  static std::string GetConfVersion();

  /// An event's record. It uses up a sequence number.
  static std::string ToJson(const std::string& name, const EventValues& values);
  static std::int64_t GetSeq();
  /// Such as "GMT+05:30".
  virtual std::string GetLocalTimeZone() const;

  static std::int64_t ConvertToUnixTimestamp(Moment moment);
  static Moment ConvertFromUnixTimestamp(double seconds) { return Moment(Moment::duration(seconds)); }
  /// Whether the two lie on different days of the local calendar.
  static bool CheckDateChange(Moment a, Moment b);

 private:
  /// One envelope on its way.
  struct Posting {
    std::string envelope;
    std::string records;
    bool batch = false;
    int attempt = 0;
  };

  static Moment Now();
  /// Empty when the settings name no host.
  static std::string Address(const std::string& path);
  static const char* NetworkName();
  static std::string Sign(const std::string& text);
  static bool Accepts(const EventValues& values);
  static void ResendTrackDQEvent(const std::string& records);

  void OnCreated() override;
  void OnFrame() override;
  void OnPause(bool paused) override { OnPauseChanged(paused); }
  Routine DelayInit(float seconds);
  void DoInit();
  void ReportInstall();
  void TrackDomesticActiveUser();

  std::string Envelope(const std::string& records) const;
  void SaveJson(const std::string& name, const EventValues& values);
  void TimeSend();
  void DoSend(const std::string& records, bool batch);
  void Post(const Posting& posting);
  void OnPosted(const Posting& posting, const HttpResponse& response);
  void CheckResend(Posting posting);
  void ResetSend();

  void OnPauseChanged(bool paused);
  void OnResume();
  void OnTickBySecond();
  void BeginSession();
  void TrackBackground();
  void TrackSessionRecord2();
  void UpdateSessionIndex();
  double SessionSeconds() const { return (Now() - sessionStartTime).count(); }

  static inline std::string AppID;
  static inline std::string AppKey;
  static inline int conversion = 0;
  static inline GameState gamestate = GameState::InTheGame;
  static inline GameState playAdsGameState = GameState::OutTheGame;
  static inline bool inited = false;
  /// The immediate events from before the initialisation, oldest first.
  static inline std::vector<EventParams> list;

  /// The records of the batch that is collecting or in flight, and those that came during the flight.
  std::string SEND_JSON;
  std::string WAIT_JSON;
  bool IsSending = false;
  /// Unscaled seconds that the batch has been collecting.
  float CostTime = 0;

  int ResumeCount = 1;
  Moment FirstResumeTime = Now();
  Moment sessionStartTime = Now();
  /// The session's day is over and reported, and the next has not begun.
  bool dayEnded_ = false;
};

}  // namespace nayvo
