/*
 * Checks what the tracking client posts, when, and how it is signed, using a local server that can
 * be told to fail. Tests start the client, move game time on, and read the posts that arrived
 * since the last look as short strings. Start-up itself takes about three seconds and sends an
 * install and a login event, which use up the first two sequence numbers, so most tests let it
 * settle first. The tests at the end cover the remote configuration and the content flags that
 * follow from its version.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "data/define.h"
#include "data/save/user_data.h"
#include "desktop/desktop_shell.h"
#include "engine/app/frame_loop.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/folders.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "services/remoteconfig/remote_config.h"
#include "services/tracking/dq.h"
#include "services/tracking/quillmoor_helper.h"
#include "support/frames.h"
#include "support/shell_command.h"
#include "support/tracked_event.h"
#include "support/web_server.h"

namespace nayvo {
namespace {

using test::Md5Sum;
using testing::ElementsAre;
using testing::IsEmpty;
using Client = QuillmoorHelper;

// Noon in UTC, which leaves twelve hours to either midnight, so the day changes only where a test
// moves the clock there.
constexpr double kNoon = 1'700'049'600;

void StartClient(const std::string& host) {
  setenv("TZ", "UTC0", 1);
  tzset();
  Clock::SetWall(kNoon);
  // The host is overlaid before Init so that the client starts with it.
  Settings::Overlay(fmt::format(R"({{"tracking": {{"host": "{}"}}}})", host));
  // Made by the first call and kept until the process ends; later calls in the same process reuse
  // it.
  static DesktopShell shell;
  Client::Init("2555", "key");
  Client::TriggerAppStartEvent();
}

/// Game time passes, and the server is given all the time it needs in between.
void Play(float seconds) {
  // Rounding keeps a division error from costing a frame: Play(kFrameTime) runs exactly one.
  for (long frames = std::lround(seconds / test::kFrameTime); frames > 0; --frames) {
    test::RunFrames();
    Http::Finish(30);
  }
}

void StayAway(double seconds) {
  FrameLoop::SetPaused(true);
  // Wall time passes without a frame being run, which is how an absence looks to the game.
  Clock::Skip(seconds);
  FrameLoop::SetPaused(false);
}

class Tracking : public testing::Test {
 protected:
  /// Starts the client and leaves the start-up's own posts behind.
  void StartAndSettle() {
    StartClient(server.Url());
    // Just past the three seconds after which the install and login events go out.
    Play(3.1f);
    // The result is dropped on purpose; the call only moves the read position past these posts.
    NewPosts();
  }

  /// Each post since the last call, as its events: "name(v1 v2) name()".
  std::vector<std::string> NewPosts() {
    // Requests still under way are finished first, so the copy taken next is complete.
    Http::Finish(30);
    const auto requests = server.Requests();
    std::vector<std::string> posts;
    for (; seen < requests.size(); ++seen) {
      // Passes over the install report, which is not a POST and has no events.
      if (requests[seen].method != "POST") continue;
      std::vector<std::string> events;
      const Json envelope = Json::parse(requests[seen].body);
      for (const Json& event : envelope["$events"]) events.push_back(test::DescribeEvent(event));
      posts.push_back(Join(events, " "));
    }
    return posts;
  }

  /// The server answers this many posts with `failure` before it recovers.
  std::atomic<int> failuresLeft = 0;
  std::atomic<int> failure = 503;
  test::WebServer server{[this](const httplib::Request&, httplib::Response& response) {
    // Every request counts down, so 1 fails just the next one. The count runs on below zero, and a
    // test therefore sets it afresh.
    if (failuresLeft-- <= 0) return;
    response.status = failure;
    // Neither valid UTF-8 nor JSON, so a client that tried to read the body of a failure would
    // stumble.
    response.body = "\xFF{garbage";
  }};
  // Index of the first request that NewPosts has not looked at yet.
  size_t seen = 0;
};

TEST_F(Tracking, AFirstStartSendsASignedInstallReportThenInstallAndLogin) {
  // The channel holds characters that have a meaning in a query, so it must appear as
  // A%26B%3DC%20D.
  Settings::Overlay(R"({"shell": {"channel": "A&B=C D"}})");
  StartClient(server.Url());
  Play(2.9f);
  // At 2.9 seconds only the report is out; 0.2 seconds more bring the two events.
  ASSERT_EQ(server.Requests().size(), 1u);
  const httplib::Request report = server.Requests()[0];
  const std::string query =
      fmt::format("2555?id={}&network=A%26B%3DC%20D&country=CN&deviceName=Desktop%20PC&osName=android&osVersion={}",
                  Device::UniqueIdentifier(), Http::Escape(Device::OperatingSystem()));
  EXPECT_EQ(report.target, "/installs.do/quillmoor/" + query);
  // The signed text is the query as escaped, with the id in front of it and the key behind.
  EXPECT_EQ(report.get_header_value("sign"), Md5Sum(query + "key"));

  Play(0.2f);
  EXPECT_THAT(NewPosts(), ElementsAre(testing::StartsWith("$install(Desktop PC"), "$login()"));
  // The dots stand in for characters such as the dollar sign and the braces, which a regular
  // expression would take as its own.
  EXPECT_THAT(server.Requests()[1].body,
              testing::ContainsRegex(
                  R"("v4":"UTC",".props":.".os":.*"english",".screen_width":540,".screen_height":960.,"level":1001)"));
}

TEST_F(Tracking, TheEnvelopeIsExactAndSigned) {
  StartAndSettle();
  // Three and a half hours west of UTC, to show that the minutes of the zone are kept.
  setenv("TZ", "XXX3:30", 1);
  tzset();
  Clock::SetWall(kNoon + 10.5);
  // The values cover a whole number, a fraction, a float cut to seven digits, an empty text that
  // keeps its place, and characters that JSON must escape. The half second on the clock is dropped
  // from the event's time.
  Client::TrackJust("popup", {1, 0.25, 1.f / 3, "", "a\"b\\\n"});
  NewPosts();
  const httplib::Request post = server.Requests().back();
  EXPECT_EQ(post.target, "/v1/track/2555");
  EXPECT_EQ(post.get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(post.get_header_value("sign"), Md5Sum(post.body + "key"));
  // The text is compared whole because the signature covers its bytes: even another order of
  // members would change it.
  EXPECT_EQ(post.body, R"({"$uid":")" + Device::UniqueIdentifier() +
                           R"(","$client":"Android","$timezone":"GMT-03:30","$events":[{"$action":"popup",)"
                           R"("$time":1700049610,"$seq":3,"$network_type":"WIFI","$app_version":"1.0.0",)"
                           R"("$conf_version":"1081","v1":"1","v2":"0.25","v3":"0.3333333","v4":"","v5":"a\"b\\\n",)"
                           R"("level":1001}]})");
}

TEST_F(Tracking, ABatchCollectsForTwoSecondsAndLateComersJoinTheNext) {
  StartAndSettle();
  Client::Track("a");
  // The first event opens the two-second window, so "b" at 1.9 seconds still joins it.
  Play(1.9f);
  Client::Track("b", {1});
  // Nine values are too many, and the event is dropped without disturbing the batch.
  Client::Track("too many", {1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_THAT(NewPosts(), IsEmpty());
  // Stops while the post is under way and unanswered, so that "late" is recorded after the batch
  // has closed and must wait for its own two seconds.
  ASSERT_TRUE(test::RunUntil([] { return Http::PendingCount() > 0; }, 0.2f));
  Client::Track("late");
  Play(1.9f);
  EXPECT_THAT(NewPosts(), ElementsAre("a() b(1)"));
  Play(0.2f);
  EXPECT_THAT(NewPosts(), ElementsAre("late()"));
}

TEST_F(Tracking, OnlyAServerErrorIsResentAndOnlyOnce) {
  StartAndSettle();
  // Columns are the status, how many replies fail, and the posts expected. A 503 is cured by the
  // resend; a 500 that goes on failing still gets only one; a 404, or a 200 with an unreadable
  // body, gets none.
  for (const auto [status, failures, posts] : {std::tuple(503, 1, 2), {500, 5, 2}, {404, 1, 1}, {200, 1, 1}}) {
    failure = status;
    failuresLeft = failures;
    Client::Track("a", {status});
    Play(5);
    // Builds that many equal strings, such as two of "a(503)".
    EXPECT_EQ(NewPosts(), std::vector(posts, fmt::format("a({})", status)));
  }
}

TEST_F(Tracking, ATimeOutIsResentOnce) {
  StartAndSettle();
  test::SilentServer silent;
  Settings::Overlay(fmt::format(R"({{"tracking": {{"host": "{}", "timeoutSeconds": 0.5}}}})", silent.Url()));
  Client::TrackJust("a");
  Http::Finish(30);
  // The server never answers, so after half a second the post times out; the second connection is
  // the resend.
  EXPECT_EQ(silent.TakeConnections(), 2);
}

TEST_F(Tracking, TheOfflineQueueSurvivesARestartAndDrainsInOrder) {
  const test::TemporaryFolder folder;
  // Runs in the child process of the death test, so only what it leaves on disk reaches the second
  // half.
  const auto playOffline = [&] {
    Preferences::Open(folder.Path());
    // Marks the install as already reported, which is why only a login event appears among the
    // posts.
    Preferences::SetInt("_DQ_INSTALL", 1);
    StartClient("http://127.0.0.1:1");
    Client::Track("a");
    Client::Track("b");
    // The network goes before the batch of "a" and "b" falls due, so the batch is queued whole,
    // with the login behind it.
    Device::reachability = NetworkReachability::NotReachable;
    test::RunSeconds(3.1f);
    for (int i = 0; i < 5; ++i) Client::Track("c", {i});
    test::RunFrames();
    // This signal cannot be handled, so no clean-up gets a chance to save the queue; it must
    // already be written.
    raise(SIGKILL);
  };
  EXPECT_EXIT(playOffline(), testing::KilledBySignal(SIGKILL), "");

  Preferences::Open(folder.Path());
  StartClient(server.Url());
  Play(test::kFrameTime);
  // One frame sends five queued posts, and the remaining two follow in the next.
  EXPECT_THAT(NewPosts(), ElementsAre("a() b()", "$login()", "c(0)", "c(1)", "c(2)"));
  Play(test::kFrameTime);
  EXPECT_THAT(NewPosts(), ElementsAre("c(3)", "c(4)"));
  EXPECT_EQ(Preferences::GetString("DQJsonName"), "");
}

TEST_F(Tracking, NothingIsRecordedWithoutConsentOrWithoutAHost) {
  StartAndSettle();
  const auto expectSilence = [this] {
    // Offline an event would be queued and online it would be sent, so both routes have to stay
    // silent.
    for (const auto reach : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaLocalAreaNetwork}) {
      Device::reachability = reach;
      Client::Track("a");
      Client::TrackJust("b");
      StayAway(5);
    }
    Play(3);
    EXPECT_THAT(NewPosts(), IsEmpty());
    // The next number is still 3, so the events were not even numbered.
    EXPECT_EQ(Preferences::GetInt("QuillmoorSeq"), 3);
  };
  // A value of 1 means refused, and 0 allows tracking again.
  Preferences::SetInt("ANALYTICS", 1);
  expectSilence();
  Preferences::SetInt("ANALYTICS", 0);
  Settings::Overlay(R"({"tracking": {"host": ""}})");
  expectSilence();
}

TEST_F(Tracking, WhatWasQueuedBeforeARefusalWaitsForConsent) {
  StartAndSettle();
  Device::reachability = NetworkReachability::NotReachable;
  Client::Track("a");
  // The refusal comes before the network returns, so the queue gets no chance to drain in between.
  Preferences::SetInt("ANALYTICS", 1);
  Device::reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  Play(1);
  EXPECT_THAT(NewPosts(), IsEmpty());
  Preferences::SetInt("ANALYTICS", 0);
  Play(1);
  EXPECT_THAT(NewPosts(), ElementsAre("a()"));
}

TEST_F(Tracking, SessionsSplitAfterAMinuteAwayAndAtAMissedMidnight) {
  StartAndSettle();
  // Half a minute stays below the limit. The session event gives its length of 3 seconds and its
  // index 1.
  StayAway(30);
  EXPECT_THAT(NewPosts(), ElementsAre(testing::StartsWith("background(3."), "$session(3 1)", "$login()"));
  StayAway(62);
  // The second absence follows at once, so the time in front is 0 and no session event is sent.
  EXPECT_THAT(NewPosts(), ElementsAre(testing::StartsWith("background(0 "), "$login()"));
  EXPECT_EQ(Preferences::GetInt("SessionIndex"), 2);

  // Five seconds past midnight, reached without a pause: the running game itself must notice the
  // new day and close session 2.
  Clock::SetWall(kNoon + 12 * 3600 + 5);
  Play(3);
  EXPECT_THAT(NewPosts(), ElementsAre(testing::StartsWith("background("), testing::EndsWith(" 2)"), "$login()"));
  EXPECT_EQ(Preferences::GetInt("SessionIndex"), 3);
}

TEST_F(Tracking, ALevelsReportsCountItsPlaysAndLeaveOutTimeAway) {
  StartAndSettle();
  UserData::Single().SetCurrLevel(1005);
  for (const bool passed : {false, true, true}) {
    Dq::ins().SendGameStartDq();
    Clock::Skip(7.5);
    // The 7.5 seconds before count as play, while these 20 must not appear in the report.
    StayAway(20);
    Dq::ins().SeneGameEndDq(passed ? Dq::GameEndType::SUCC : Dq::GameEndType::FAILED, passed, "x");
    EXPECT_EQ(NewPosts().back(), passed ? "levelEnd(7.5 1 x )" : "levelEnd(7.5 0 x )");
    // A failure unlocks nothing, and winning the same level again does not unlock a further one.
    EXPECT_EQ(UserData::Single().maxUnlockLevel(), passed ? 1006 : 1005);
  }
  EXPECT_EQ(Preferences::GetString("DQ_LevelCnt1005"), "3");
  EXPECT_EQ(Preferences::GetString("DQ_LevelPass1005"), "2");
  EXPECT_EQ(UserData::Single().successLevelId(), 1003);
}

TEST(RemoteConfig, ABrokenDefaultsFileHoldsNoValue) {
  const test::TemporaryFolder folder;
  Resources::SetFolder(folder.Path());
  // The file breaks off inside open tags, so a lookup finds no value; a value saved in the
  // preferences is still used.
  WriteFile(Folders::StreamingAssets() + "/" + RemoteConfig::localConfigFile, "<plist><array><dict><key>ConfigId");
  EXPECT_FALSE(RemoteConfig::GetRemoteConfigValue("confversion"));
  Preferences::SetString("rmtcfg_confversion", "1083");
  EXPECT_EQ(RemoteConfig::GetRemoteConfigIntValue("confversion"), 1083);
}

struct VersionCase {
  const char* remoteConfig;
  const char* version;
  /// The four content flags.
  const char* flags;
};

// GoogleTest finds this by argument type and names a failing row by its version instead of its raw
// bytes.
void PrintTo(const VersionCase& row, std::ostream* out) { *out << row.version; }

class ConfigurationVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(ConfigurationVersion, SetsTheContentFlags) {
  // Escaped braces surround the inserted members, so an empty row gives an empty object.
  Settings::Overlay(fmt::format(R"({{"shell": {{"remoteConfig": {{{}}}}}}})", GetParam().remoteConfig));
  // Without a host nothing is posted, yet the version is still settled during start-up.
  StartClient("");
  test::RunSeconds(3.1f);
  EXPECT_EQ(Client::GetConfVersion(), GetParam().version);
  EXPECT_EQ(fmt::format("{:d}{:d}{:d}{:d}", Define::addNew6Play, Define::defaultSkinChange, Define::addTipReward,
                        Define::isFirstInter),
            GetParam().flags);
}

// No value gives 1081. The text "soon" is not a number, so the last version, 1082, is used, and
// 1099 ends as 1086. The digits follow the order in which the test prints the flags.
constexpr VersionCase kVersionCases[] = {
    {"", "1081", "1000"},
    {R"("confversion": "1083")", "1083", "0010"},
    {R"("confversion": "1084")", "1084", "1110"},
    {R"("confversion": "1085")", "1085", "1111"},
    {R"("confversion": "soon", "last_confversion": "1082")", "1082", "0100"},
    {R"("confversion": "1099")", "1086", "0000"},
};

INSTANTIATE_TEST_SUITE_P(Tracking, ConfigurationVersion, testing::ValuesIn(kVersionCases));

}  // namespace
}  // namespace nayvo
