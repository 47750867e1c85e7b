// Plays the game's own program under Xvfb with real mouse events. The save file is the only thing that it looks at.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/text.h"
#include "support/other_process.h"

namespace nayvo {
namespace {

using namespace std::chrono_literals;
using namespace test;

// Each test has a display server, a game and a folder of its own. Members are destroyed from the
// last to the first, so the game goes before its display, and the folder that both write to goes
// last.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    const std::string file = folder / "display";
    // With -displayfd the server picks a free display number itself and writes it to descriptor 3,
    // here a file.
    server.emplace(fmt::format("Xvfb -displayfd 3 -screen 0 270x480x24 -nolisten tcp -noreset 3>'{}'", file));
    // The number is complete once its line break is there; the empty action makes this a plain
    // wait.
    ASSERT_TRUE(Repeat([] {}, [&] { return ReadFile(file).value_or("").ends_with('\n'); }));
    setenv("DISPLAY", fmt::format(":{}", Trim(*ReadFile(file))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
  }

  // Can be called again after a stop: the folder is the same, and 2>> adds to the messages of
  // earlier runs.
  void Launch() {
    game.emplace(fmt::format("'{}/nayvo' --size 270x480 --language English --data-dir '{}' 2>>'{}'", ProgramFolder(),
                             folder.Path(), folder / "stderr"));
  }

  /// Points are in a window of 540 by 960, from its top left.
  static void Drag(glm::ivec2 from, glm::ivec2 to) {
    // The window has half the size, so 170, 820 is pressed at 85, 410.
    const std::string command =
        fmt::format("xdotool mousemove {} {} mousedown 1 sleep 0.1 mousemove {} {} sleep 0.1 mouseup 1 sleep 0.6",
                    from.x / 2, from.y / 2, to.x / 2, to.y / 2);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void Click(glm::ivec2 at) { Drag(at, at); }

  /// However slow the machine, doing the same again until it shows in the save gets there.
  static bool Repeat(const Action& act, const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < end;) {
      act();
      // One look every 100 ms, ten for each action, so an action is repeated about once a second.
      for (int look = 0; look < 10; ++look, std::this_thread::sleep_for(100ms)) {
        if (done()) return true;
      }
    }
    return false;
  }

  bool RepeatUntilChanged(const std::string& key, const Action& act) const {
    // The old value is read before the first action. An empty value means that nothing is saved
    // yet and counts as no change.
    return Repeat(act, [&, before = Saved(key)] { return !Saved(key).empty() && Saved(key) != before; });
  }

  std::string Saved(const std::string& key) const { return SavedValue(folder, key); }

  std::vector<std::string> Belongings() const {
    return {Saved("Gold"), Saved("currlevelId"), Saved("USED_SKIN"), Saved("Furniture_Data"),
            Saved("GameSetting_music")};
  }

  TemporaryFolder folder;
  std::optional<Process> server;
  std::optional<Process> game;
};

TEST_F(RealWindow, ANewPlayerWinsShopsAndFindsItAllAgain) {
  Launch();
  ASSERT_TRUE(Repeat([] { Drag({170, 820}, {270, 690}); }, [&] { return Saved("currlevelId") == "1002"; }))
      << "the first level";
  ASSERT_TRUE(Repeat([] { Click({270, 780}); }, [&] { return Saved("WATCH_REWARD") == "1"; })) << "the video";
  ASSERT_TRUE(RepeatUntilChanged("Gold", [] { Click({270, 880}); })) << "Next";
  ASSERT_TRUE(RepeatUntilChanged("intimacy", [] { Click({90, 850}); })) << "buying a piece";
  ASSERT_TRUE(RepeatUntilChanged("GameSetting_music", [] {
    for (const glm::ivec2 at : {glm::ivec2(50, 130), {490, 55}, {385, 345}}) Click(at);
  })) << "home, settings, music";
  ASSERT_TRUE(RepeatUntilChanged("USED_SKIN", [] {
    for (const glm::ivec2 at : {glm::ivec2(455, 240), {70, 850}}) Click(at);
  })) << "the wardrobe";
  EXPECT_EQ(game->Stop(), 0);

  // Read only after the game has ended, so nothing more can be written.
  const std::vector<std::string> before = Belongings();
  Launch();
  // This key shows that the level began and is not among the belongings, which must stay as they
  // were.
  ASSERT_TRUE(RepeatUntilChanged("DQ_LevelCnt1002", [] { Click({270, 860}); }))
      << "starting the second level from home";
  EXPECT_EQ(game->Stop(), 0);
  EXPECT_EQ(Belongings(), before);
  EXPECT_EQ(ReadFile(folder / "stderr")->find("nayvo:"), std::string::npos) << *ReadFile(folder / "stderr");
}

}  // namespace
}  // namespace nayvo
