/*
 * Runs services that need a remote host or a particular channel against a local web server and a
 * desktop shell. A typical test sets the server's reply, triggers a call, lets frames and requests
 * settle, and then looks at the recorded requests, the failure reasons or the log. The wall clock
 * and time zone are fixed before a test body starts, so signed timestamps and local times can be
 * compared as exact text. The last test needs no fixture and asks the bridge variants for their
 * answers without a shell.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/save/game_setting.h"
#include "desktop/desktop_shell.h"
#include "engine/app/frame_loop.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "engine/time/local_time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "host/bridge/qz_native_h5.h"
#include "host/bridge/qz_native_ios.h"
#include "host/trial/test_message_box.h"
#include "services/dormant/anti_addict_system.h"
#include "services/dormant/exception_handler.h"
#include "services/dormant/fission_system.h"
#include "services/dormant/real_name_authentication.h"
#include "support/frames.h"
#include "support/other_process.h"
#include "support/pointer.h"
#include "support/shell_command.h"
#include "support/web_server.h"

namespace nayvo {
namespace {

using Reason = FissionSystem::FaildReason;
using testing::ElementsAre;
using testing::HasSubstr;

class Dormant : public testing::Test {
 protected:
  Dormant() {
    // In this POSIX notation XXX5 lies five hours west of UTC, so the wall time set below reads
    // 17:13:20 locally. tzset makes the C library take up the change.
    setenv("TZ", "XXX5", 1);
    tzset();
    Clock::SetWall(1'700'000'000);
    // One server plays all three hosts. It is a member and so already constructed when this body
    // asks for its address.
    Settings::Overlay(fmt::format(
        R"({{"referral": {{"host": "{0}"}}, "crashLog": {{"host": "{0}"}}, "consent": {{"linkCheckHost": "{0}"}}}})",
        server.Url()));
  }

  // The reply stays in force for every later request until it is replaced. The lock is needed
  // because the server's handler reads it on another thread.
  void Answer(std::string body, int status = 200) {
    const std::lock_guard lock(mutex);
    answer = {status, std::move(body)};
  }

  static void Settle() {
    // One round is not enough for chained calls: a reply handled in one frame may start the next
    // request, as a binding does for a withdrawal.
    for (int frame = 0; frame < 4; ++frame) {
      test::RunFrames();
      Http::Finish(30);
    }
  }

  // Leaves a user with id 77 and no login bound, and one request on the server's list, so a test's
  // own requests start at index 1. The success reply also stays set.
  void Register() {
    FissionSystem::Create();
    test::RunFrames();
    Answer(R"({"code": 0, "data": {"id": 77, "wechat_openid": null}})");
    FissionSystem::GetUserInfo(nullptr, fail);
    Settle();
  }

  // Declared before the server, as is the reply: members are destroyed in reverse order, so both
  // outlive the handler that uses them.
  std::mutex mutex;
  std::pair<int, std::string> answer{200, ""};
  test::WebServer server{[this](const httplib::Request&, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    std::tie(response.status, response.body) = answer;
  }};
  DesktopShell shell;
  std::vector<Reason> failures;
  const FissionSystem::Failed fail = [this](Reason reason) { failures.push_back(reason); };
};

TEST_F(Dormant, AReferralRequestIsEncodedOnTheWireAndSignedInTheClear) {
  // Asked before anything is created, so it fails with NotInit and sends nothing; the list checked
  // after Register still holds just that reason.
  FissionSystem::GetLadderInfo(nullptr, fail);
  Register();
  EXPECT_THAT(failures, ElementsAre(Reason::NotInit));
  // The quarter of a second shows that the timestamp is in milliseconds: 1700000000.25 becomes
  // 1700000000250.
  Clock::SetWall(1'700'000'000.25);
  FissionSystem::SubmitStimulate("a&b c", nullptr, fail);
  Settle();
  // Builds the same query for both uses: with the mission escaped for the address, and with it raw
  // for the signature, which is an MD5 over a prefix and the unescaped text.
  const auto query = [](const std::string& mission) {
    return fmt::format(
        "device_id={}&mission_id={}&package_name=com.vexo.nayvo&platform=a&timestamp=1700000000250&user_id=77&version_"
        "code=1120",
        Device::UniqueIdentifier(), mission);
  };
  EXPECT_EQ(server.Requests().back().target,
            "/mission/api/v1/submit?" + query("a%26b%20c") + "&sign=" + test::Md5Sum("Rq7wPx2nKv" + query("a&b c")));
}

TEST_F(Dormant, EveryBadReferralReplyHasItsReason) {
  Register();
  // A bad status decides before the body is looked at. A code may be a number or a string, and
  // -600 has a reason of its own. The last body is well-formed but nested 50,000 levels deep, and
  // must end as an ordinary failure instead of exhausting the stack.
  const std::tuple<int, std::string, Reason> cases[] = {
      {500, "", Reason::ErrorResponseCode},
      {200, R"({"code": -600, "msg": "x"})", Reason::ServerError_WrongTime},
      {200, R"({"code": "7"})", Reason::ServerError},
      {200, "<html>", Reason::ServerError},
      {200, R"({"code": 0, "data": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}", Reason::ServerError},
  };
  for (const auto& [status, body, reason] : cases) {
    Answer(body, status);
    FissionSystem::GetRedPacketInfo([](const Json&) { ADD_FAILURE(); }, fail);
    Settle();
    // The exchange empties the list for the next case, and the cut keeps the huge body out of the
    // failure message.
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(reason)) << body.substr(0, 30);
  }
}

TEST_F(Dormant, AWithdrawalWaitsForTheBinding) {
  Register();
  bool paid = false;
  // The user has no openid yet, so the withdrawal is held back and a login is tried first. That
  // fails here, and the server has seen nothing but the registration.
  FissionSystem::LadderWithdraw("p1", [&](const Json&) { paid = true; }, fail);
  Settle();
  EXPECT_THAT(failures, ElementsAre(Reason::ServerError)) << "a desktop has no such login";
  EXPECT_EQ(server.Requests().size(), 1u);

  Answer(R"({"code": "0", "data": {"wechat_openid": "o", "wechat_appid": "a"}})");
  // The failed login did not discard the withdrawal: this callback sends the binding with code "c"
  // as the second request, and its success releases "p1" as the third. One reply serves both, and
  // its code "0" is accepted as text.
  CallBridge::PostMessage("FissionSystem", "WeChatAuthCallback", R"({"appid": "a", "code": "c"})");
  Settle();
  EXPECT_TRUE(paid);
  EXPECT_EQ(server.Requests().at(1).get_param_value("bind_code"), "c");
  EXPECT_EQ(server.Requests().at(2).get_param_value("packet_id"), "p1");
}

TEST_F(Dormant, ACrashRecordIsSignedAndWarningsAreNotSent) {
  ExceptionHandler::Init();
  Log::Warning("only a warning");
  // With logging off the error must still be sent; the single request below also proves that the
  // warning was not.
  Log::enabled = false;
  Errors::Report("it \"broke\"");
  // Takes the deliberate error out of the tally, where it could otherwise count against the test
  // program.
  Errors::Take();
  Settle();
  ASSERT_EQ(server.Requests().size(), 1u);
  const httplib::Request post = server.Requests()[0];
  EXPECT_EQ(post.path, "/v2/app_log");
  // The signature covers the body exactly as sent, followed by a text from the settings, so any
  // change to the body's bytes changes it.
  EXPECT_EQ(post.get_header_value("sign"), test::Md5Sum(post.body + Settings::Text("crashLog.signText")));
  EXPECT_THAT(post.body, HasSubstr(R"("version":"1.0.0","confVersion":"1000","logType":"crash")"));
  // The pattern allows no slash before or after the program's name, so a frame that showed a
  // directory path would not match.
  EXPECT_THAT(post.body, testing::ContainsRegex(R"("logContent":"[^"/]*nayvo_tests\([^"/]*")"));
  // The zone is padded with spaces to 30 characters: 9 of text and 21 blanks.
  EXPECT_THAT(post.body, HasSubstr(R"("localTime":"2023-11-14 17:13:20","localTimeZone":"GMT-05:00)" +
                                   std::string(21, ' ') + R"(","v1":"4","v2":"it \"broke\"","v3":"")"));
}

TEST_F(Dormant, TheLinkCheckNamesWhatEitherSideLacks) {
  // The shared link has a trailing slash here and surrounding spaces in the reply, and must still
  // count as the same.
  Settings::Overlay(R"({"consent": {"privacyLinks": ["https://both.example/", "https://ours.example"]}})");
  Answer(
      R"({"code": 200, "message": "SUCCESS", "data": [{"url": " https://both.example "}, {"url": "https://theirs.example"}]})");
  std::vector<std::string> lines;
  const Tracked listening;
  Log::written.Add(&listening, [&](Log::Level, const std::string& line) { lines.push_back(line); });
  // Making the component is enough to start the check.
  test::Make(R"({"GDPRCheak": {}})");
  Settle();
  // The order is fixed: the server's message, the link only the server has, the link only the
  // settings have, then the closing line.
  EXPECT_THAT(lines, ElementsAre(HasSubstr("SUCCESS"), HasSubstr("缺少链接:https://theirs"),
                                 HasSubstr("未删除链接:https://ours"), HasSubstr("完毕")));
}

TEST_F(Dormant, AnIdentityIsKeptNowhereAndDeletingTheAccountEndsTheGame) {
  AntiAddictSystem::Create();
  int refusals = 0;
  // An empty number and one that is too short are both refused, through the callback.
  for (const char* number : {"", "123"})
    AntiAddictSystem::DoAuthentication("Mia", number, nullptr, [&] { ++refusals; });
  test::RunFrames();
  EXPECT_EQ(refusals, 2);
  // Two attempts leave a single call in the journal, and it carries no arguments, so neither name
  // nor number is in it.
  EXPECT_THAT(shell.journal.CallsOf("doIdAuth"), ElementsAre(NativeArguments()));

  Preferences::SetInt("Gold", 5);
  AntiAddictSystem::ClearData();
  test::RunFrames();
  EXPECT_FALSE(Preferences::HasKey("Gold"));
  EXPECT_TRUE(FrameLoop::IsQuitting());
}

TEST_F(Dormant, TheOffersRemoveThemselvesOnOtherChannels) {
  Object& canvas = test::MakeCanvas();
  for (const char* offer : {"UI/Offers/FiveStarRate", "UI/Offers/RealNameAuthentication"}) Instantiate(offer, &canvas);
  // The channel is left at its default here, for which both offers destroy themselves once frames
  // run.
  test::RunFrames();
  EXPECT_EQ(canvas.ChildCount(), 0);
}

TEST_F(Dormant, TheRealNameRewardIsReadyFromTheNextDay) {
  // No frame is run in this test, since on the default channel the widget would remove itself; the
  // methods are called directly instead.
  Object& widget = Instantiate("UI/Offers/RealNameAuthentication", &test::MakeCanvas());
  auto& offer = widget.Require<RealNameAuthentication>();
  offer.AuthenticationSuccess();
  offer.OnButton();
  EXPECT_EQ(shell.journal.Sent(NativeAction::ShowRealNameAuthentication).size(), 1u);
  EXPECT_EQ(GameSetting::GetConfig_Int("IsGetReward", 0), 0);

  // A whole day of 86400 seconds reaches the next calendar day whatever the hour of the success.
  Clock::Skip(86400);
  offer.DoAuthenticationSuccess(false);
  EXPECT_TRUE(widget.Child("Ready").IsActive());
  offer.OnButton();
  EXPECT_EQ(GameSetting::GetConfig_Int("IsGetReward", 0), 1);
}

TEST_F(Dormant, ARatingCountsAfterFiveSecondsInTheStore) {
  Settings::Overlay(R"({"shell": {"channel": "VIVO", "ratingOffer": true}})");
  const TemporaryFolder folder;
  // Preferences go to a folder of the test's own, so that the saved value can be read back from
  // disk while the game is paused.
  Preferences::Open(folder.Path());
  std::vector<std::string> lines;
  const Tracked listening;
  Log::written.Add(&listening, [&](Log::Level, const std::string& line) { lines.push_back(line); });
  const Handle<Object> offer = Instantiate("UI/Offers/FiveStarRate", &test::MakeCanvas());
  test::RunSeconds(1);
  // Three seconds are too few, so the offer must still exist for the second round; five are
  // enough, and it goes.
  for (const double away : {3.0, 5.0}) {
    ASSERT_TRUE(offer);
    test::Tap(offer->Child("Open"));
    FrameLoop::SetPaused(true);
    // The game may be killed while it is away, so the time of this visit, not of the last, is on disk by now.
    EXPECT_EQ(test::SavedValue(folder, "FiveStartRewardTime"), LocalTime::Format(LocalTime::Now())) << away;
    // The clock moves between pause and resume, so the seconds count as time away from the game.
    Clock::Skip(away);
    FrameLoop::SetPaused(false);
    test::RunFrames();
    if (Object* ok = Scene::Find("ShellOverlay/DialogBox/btns/sure")) test::Tap(*ok);
  }
  EXPECT_FALSE(offer);
  EXPECT_EQ(Preferences::GetInt("Is_Reviewed_Store"), 1);
  EXPECT_THAT(lines, testing::Contains("===> Reward 5 star rate"));
  EXPECT_EQ(shell.journal.Sent(NativeAction::ShowMessageBox).size(), 1u);
}

TEST_F(Dormant, TheBridgesTrialSceneStacksABoxForEachEventAndAnOkClosesTheTopmost) {
  Settings::Overlay(R"({"shell": {"interstitial": true}})");
  SceneLoader::Load("TestQzNative");
  test::RunFrames();
  Object& root = *Scene::Find("UIRoot");
  const auto shown = [&root] {
    std::vector<std::string> messages;
    // Child 0 belongs to the scene itself; boxes follow from index 1, the topmost last.
    for (int box = 1; box < root.ChildCount(); ++box)
      messages.push_back(root.Child(box).Require<Text>("Panel/Message").text);
    return messages;
  };
  test::Tap(root.Child("Buttons/Btn3"));
  // Long enough for both events of one interstitial, its start and its stop, to put up a box.
  test::RunSeconds(3.5f);
  ASSERT_THAT(shown(), ElementsAre("开始播放插屏了", "插屏停止"));

  // The box on top hides the other's button from the pointer, but whichever is pressed, the top one goes.
  root.Child(1).Require<Button>("Panel/Ok").onClick.Emit();
  test::RunFrames();
  EXPECT_THAT(shown(), ElementsAre("开始播放插屏了"));
  test::Tap(root.Child(1).Child("Panel/Ok"));
  test::RunFrames();
  EXPECT_THAT(shown(), ElementsAre());
  // Closing with no box left must do nothing: the scene's own child remains.
  TestMessageBox::Close();
  test::RunFrames();
  EXPECT_EQ(root.ChildCount(), 1);
}

TEST(BridgeVariants, AnswerWithoutAShell) {
  QzNative_IOS phone;
  EXPECT_EQ(phone.GetDeviceUID(), "unknown");
  EXPECT_FALSE(phone.IsRewardedVideoReady(""));
  QzNative_H5 page;
  EXPECT_EQ(page.GetChannelName(), "UNKNOWN_H5");
  EXPECT_THAT(page.GetDeviceUID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // A second object gives the same id, so it is not made anew for each instance.
  EXPECT_EQ(page.GetDeviceUID(), QzNative_H5().GetDeviceUID());
}

}  // namespace
}  // namespace nayvo
