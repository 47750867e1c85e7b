/*
 * Launches the playtest program through the shell, as a separate process with a temporary data
 * folder, and judges it from outside by its printed report, the values it saved and what it wrote
 * to stderr. One test compares complete runs by seed; the other kills a random player again and
 * again in one folder, so that each launch starts from what the last kill left behind.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/other_process.h"
#include "support/shell_command.h"

namespace nayvo {
namespace {

using namespace test;

std::string Playtest(const std::string& arguments, const TemporaryFolder& folder) {
  // stderr is appended to, not overwritten, so one file gathers the complaints of every launch in
  // a folder.
  return fmt::format("'{}/playtest' {} --data-dir '{}' 2>>'{}'", ProgramFolder(), arguments, folder.Path(),
                     folder / "stderr");
}

TEST(WholeRuns, TheSameSeedGivesTheSameRun) {
  const auto outcome = [](int seed) {
    const TemporaryFolder folder;
    const std::string report = OutputOf(Playtest(fmt::format("levels 1001 1012 --lose --seed {}", seed), folder));
    // The text from "wallSeconds" on is cut off, because measured time differs between runs that
    // are otherwise equal.
    return Split(report, "wallSeconds").front() + SavedValue(folder, "Gold") + SavedValue(folder, "Furniture_Data");
  };
  const std::string first = outcome(5);
  EXPECT_THAT(first, testing::HasSubstr(R"("levelsWon":12)"));
  EXPECT_EQ(outcome(5), first);
  EXPECT_NE(outcome(6), first);
}

TEST(WholeRuns, KillsAtRandomMomentsLoseNoLevelAndDamageNothing) {
  const TemporaryFolder folder;
  const auto number = [&](const char* key) { return ParseInt(SavedValue(folder, key)).value_or(0); };
  const auto attempt = [&] {
    // The text changes when the level changes or when the count kept for that level does, so a
    // difference shows that play has begun.
    const std::string level = SavedValue(folder, "currlevelId");
    return level + " " + SavedValue(folder, "DQ_LevelCnt" + level);
  };
  std::random_device chance;
  for (int kill = 0; kill < 25; ++kill) {
    const std::string before = attempt();
    Process game(Playtest(fmt::format("monkey 600 --seed {}", kill), folder));
    // Most kills wait until play has begun; the others meet the launch.
    for (int look = 0; kill % 5 != 0 && attempt() == before; ++look) {
      // 3000 looks with 10 ms between them allow a launch at least 30 seconds.
      ASSERT_LT(look, 3000) << "the relaunch does not play: " << ReadFile(folder / "stderr").value_or("");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 200));
    const int level = number("currlevelId");
    ASSERT_TRUE(WIFSIGNALED(game.Stop(SIGKILL))) << ReadFile(folder / "stderr").value_or("");
    // The game runs on between the reading above and the kill, so the level may have risen but
    // must not have fallen.
    ASSERT_GE(number("currlevelId"), level);
    ASSERT_EQ(number("currlevelId"), number("MAX_UNLOCK_LEVEL"));
  }
  EXPECT_THAT(OutputOf(Playtest("monkey 5", folder)), testing::HasSubstr(R"("errors":0)"));
  EXPECT_GT(number("currlevelId"), 1001);
  EXPECT_EQ(ReadFile(folder / "stderr"), "");
}

}  // namespace
}  // namespace nayvo
