/*
 * Drives the game inside the test process: keys, taps and focus changes go in, frames or seconds
 * are run, and the outcome is read from the scene, the clock and the shell's journal of native
 * calls. A press shows its effect only after frames have run. The last test starts the real
 * program instead and reads its output and exit status.
 */
#include <gmock/gmock.h>

#include "engine/app/frame_loop.h"
#include "engine/app/input.h"
#include "engine/core/files.h"
#include "engine/io/device.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "framework/common.h"
#include "framework/ui/dialog_box.h"
#include "host/bridge/qz_native.h"
#include "support/frames.h"
#include "support/game.h"
#include "support/pointer.h"
#include "support/shell_command.h"

namespace nayvo {
namespace {

using testing::ElementsAre;

TEST(DesktopShell, OpensOnlyWebAndStoreAddresses) {
  std::vector<std::string> opened;
  test::StartGame().urlOpener = [&](const std::string& url) { opened.push_back(url); };
  for (const char* url : {"https://a.example/", "file:///etc/passwd", "market://details?id=x", "--help", "http",
                          "javascript:alert('http://')", "http://a.example/\n--new-window"}) {
    QzNative::Instance().OpenURL(url, true);
  }
  EXPECT_THAT(opened, ElementsAre("https://a.example/", "market://details?id=x"));
}

TEST(DesktopShell, TheBackKeyAsksBeforeQuitting) {
  test::StartGame();
  Input::FeedKey(Key::Escape);
  test::RunFrames(3);
  EXPECT_FALSE(Scene::FindComponent<DialogBox>()) << "the key is still held";
  // Each release switches the box: open, closed, open. The last round leaves it open for the tap
  // on its button.
  for (const bool asking : {true, false, true}) {
    Input::FeedKeyRelease(Key::Escape);
    test::RunFrames(3);
    EXPECT_EQ(Scene::FindComponent<DialogBox>() != nullptr, asking);
    EXPECT_EQ(Clock::TimeScale(), asking ? 0 : 1);
  }
  EXPECT_FALSE(FrameLoop::IsQuitting());
  test::Tap(Scene::FindComponent<DialogBox>()->GetObject().Child("btns/sure"));
  test::RunFrames(2);
  EXPECT_TRUE(FrameLoop::IsQuitting());
}

TEST(StartUp, SpeaksTheDevicesLanguageAndAsksForABanner) {
  Device::language = LanguageOfLocale("zh_CN.UTF-8");
  const DesktopShell& shell = test::StartGame();
  test::RunSeconds(2.5f);
  EXPECT_THAT(shell.journal.Sent(NativeAction::ShowBanner), ElementsAre("5,-2,-2,0,0,,0,0"));
  EXPECT_THAT(Common::GetString("10097"), testing::HasSubstr("加载"));

  FrameLoop::SetFocused(false);
  FrameLoop::SetFocused(true);
  EXPECT_EQ(shell.journal.Sent(NativeAction::AddLocalNotification).size(), 7u);
  EXPECT_EQ(shell.journal.Sent(NativeAction::ClearAllLocalNotifications).size(), 2u);
}

TEST(StartUp, AReviewersChannelGetsNoBannerAndASceneTakesItsEffectsWithIt) {
  const DesktopShell& shell = test::StartGame(R"({"shell": {"channel": "AUDIT"}})");
  // A looping sound never ends by itself, so its silence after 4.5 seconds comes from the change
  // of scene.
  const int effect = Common::PlaySoundEffect("SFX:win", 0, /*isLoop=*/true, 1, false);
  test::RunSeconds(2.5f);
  EXPECT_TRUE(Common::IsPlaySoundEffect(effect));
  test::RunSeconds(2);
  EXPECT_FALSE(Common::IsPlaySoundEffect(effect));
  EXPECT_THAT(shell.journal.Sent(NativeAction::ShowBanner), ElementsAre());
}

TEST(StartUp, TheHiddenPressesShowTheDeviceIdentifier) {
  test::StartGame(R"({"app": {"debugSequence": [1, 1, 6]}})");
  const Vec2 top(Screen::width / 2, Screen::height - 5);
  const Vec2 corner(100, 0);
  // The press at x = 110 misses the corner and spoils the first two, so the corner after it opens
  // nothing; only the last two and the next corner make a full run.
  for (const Vec2 press : {top, top, Vec2(110, 0), corner, top, top}) test::Tap(press);
  EXPECT_FALSE(Scene::FindComponent<DialogBox>());
  test::Tap(corner);
  test::RunFrames();
  ASSERT_TRUE(Scene::FindComponent<DialogBox>());
  EXPECT_EQ(Scene::FindComponent<DialogBox>()->message, Device::UniqueIdentifier());
}

TEST(Program, ABadOptionOrNoDisplayGetsOneLineAndStatusTwo) {
  const test::TemporaryFolder folder;
  WriteFile(folder / "bad.json", R"({"shell": {"reachable": "yes"}})");
  // Only the last set of options is valid, and it goes on to fail at the display.
  const std::pair<std::string, std::string> cases[] = {
      {"--fullscreen", "unknown option --fullscreen"},
      {"--size 540", "--size"},
      {"--size -5x960", "--size"},
      {"--language Elvish", "Elvish"},
      {"--data-dir", "needs a value"},
      {"--data-dir " + folder / "bad.json", "not a folder"},
      {"--settings " + folder / "none.json", "none.json"},
      {"--settings " + folder / "bad.json", "shell.reachable"},
      {"--language japanese --data-dir " + folder / "data", "no display"},
  };
  for (const auto& [options, reason] : cases) {
    // The status is echoed after the message, and the pattern must match the whole output, so a
    // second line of complaint fails the test.
    const std::string told =
        test::OutputOf(fmt::format("SDL_VIDEODRIVER=dummy {}/nayvo {} 2>&1; echo $?", ProgramFolder(), options));
    EXPECT_THAT(told, testing::MatchesRegex("nayvo: [^\n]*" + reason + "[^\n]*\n2\n"));
  }
}

}  // namespace
}  // namespace nayvo
