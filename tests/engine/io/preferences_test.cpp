/*
 * Tests that saved preferences survive restarts, kills, damaged files, a second running copy, a
 * read-only folder and a full disk. Preferences is one process-wide store that is opened on a
 * folder, changed in memory and written as frames run; PreferenceFile gives direct access to the
 * file beneath it. Most tests save a value, cause trouble, and then reopen the folder to see what
 * is really there.
 */
#include "engine/io/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/core/files.h"
#include "engine/io/preference_file.h"
#include "support/frames.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
 protected:
  void SaveGold(int gold) {
    Preferences::Open(folder.Path());
    Preferences::SetInt("gold", gold);
    Preferences::Close();
  }

  int SavedGold() {
    Preferences::Open(folder.Path());
    // The store stays open, so a caller can ask for further keys.
    return Preferences::GetInt("gold", -1);
  }

  /// Opens the store, plays on for a while, and gives the one line that the player was told.
  std::string LineWhilePlaying() {
    testing::internal::CaptureStderr();
    Preferences::Open(folder.Path());
    for (int frame = 0; frame < 300; ++frame) {
      // A new value in each frame keeps giving the store something to save, so a warning repeated
      // at every attempt would be caught by the count below.
      Preferences::SetInt("frame", frame);
      test::RunFrames();
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    return told;
  }

  test::TemporaryFolder folder;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
  const std::string oddFolder = folder / "what? 100% #1";
  // The length is given because the text has a zero byte in its middle, where a plain C string
  // would end.
  const std::string oddText("it's \"7\"\0;--", 12);
  Preferences::Open(oddFolder);
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("whole float", 2);
  Preferences::SetString("digits", "12");
  Preferences::SetString("'); DROP TABLE preferences; --", oddText);
  Preferences::SetInt("gone", 1);
  test::RunFrames();
  Preferences::DeleteKey("gone");
  // Opening again without a Close stands for the restart.
  Preferences::Open(oddFolder);

  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
  EXPECT_EQ(Preferences::GetString("digits"), "12");
  // A string of digits is not converted; asked for as an int, it yields the default.
  EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
  EXPECT_EQ(Preferences::GetString("'); DROP TABLE preferences; --"), oddText);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AKillLeavesAWholeFrame) {
  int lastGoods = 0;
  for (int round = 0; round < 25; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t player = fork();
    if (player == 0) {
      Preferences::Open(folder.Path());
      for (bool first = true;; first = false) {
        Preferences::SetInt("gold", Preferences::GetInt("gold") - 10);
        // Save is called halfway through a change on purpose. Gold drops by 10 and goods rise by 1
        // in each frame, so a file written at this point alone would break gold = -10 * goods.
        Preferences::Save();
        // The padding runs from 0 to 24000 bytes, so the writes differ in size.
        Preferences::SetString("padding", std::string(Preferences::GetInt("goods") % 9 * 3000, 'x'));
        Preferences::SetInt("goods", Preferences::GetInt("goods") + 1);
        test::RunFrames();
        if (first) close(started[1]);
      }
    }
    // The read below returns 0 only when no write end is open. With this copy closed, that happens
    // when the child closes its own after its first frame.
    close(started[1]);
    char unused = 0;
    ASSERT_EQ(read(started[0], &unused, 1), 0);
    close(started[0]);
    // The delay grows from 0 to 8880 microseconds over the rounds, to hit different moments of a
    // write.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);

    Preferences::Open(folder.Path());
    Preferences::Close();
    ASSERT_EQ(Preferences::GetInt("gold"), -10 * Preferences::GetInt("goods"));
    // The child finished at least one frame before the kill, so some progress must have been kept.
    ASSERT_GT(Preferences::GetInt("goods"), lastGoods);
    lastGoods = Preferences::GetInt("goods");
  }
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideEachTime) {
  SaveGold(5);
  const std::string sound = RequireFile(folder / "preferences.db");
  // The first file is rubbish throughout; the second keeps its first 4096 bytes and is spoilt
  // after them. The second copy set aside gets a new name, so the first is not lost.
  const std::pair<std::string, const char*> damages[] = {
      {std::string(5000, 'x'), "preferences.db.damaged"},
      {sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF'), "preferences.db.damaged2"},
  };
  for (const auto& [bytes, aside] : damages) {
    WriteFile(folder / "preferences.db", bytes);
    EXPECT_THAT(LineWhilePlaying(), HasSubstr("damaged"));
    EXPECT_EQ(ReadFile(folder / aside), bytes);
    SaveGold(6);
    EXPECT_EQ(SavedGold(), 6);
    Preferences::Close();
  }
}

TEST_F(PreferencesTest, ASecondCopyReadsTheSaveAndLeavesItAlone) {
  {
    // This copy holds the file until the end of the block, so the store opened inside
    // LineWhilePlaying comes second. The 8 written later must outlast that store's Close.
    PreferenceFile firstCopy(folder.Path());
    ASSERT_TRUE(firstCopy.Write({{"gold", 5}}));
    EXPECT_THAT(LineWhilePlaying(), HasSubstr("another copy"));
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
    ASSERT_TRUE(firstCopy.Write({{"gold", 8}}));
    Preferences::Close();
  }
  EXPECT_EQ(SavedGold(), 8);
  EXPECT_FALSE(Preferences::HasKey("frame"));
}

TEST_F(PreferencesTest, AReadOnlyFolderIsStillRead) {
  SaveGold(5);
  // Everyone may still read, because the child below can run as a different user.
  const auto mode = fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  fs::permissions(folder.Path(), mode);
  const auto playAsAnOrdinaryUser = [this] {
    constexpr uid_t kNobody = 65534;
    // Root is not bound by file permissions, so the child gives up that right first. EXPECT_EXIT
    // runs this in a process of its own, and the exit code carries the gold back.
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(0);
    Preferences::Open(folder.Path());
    Preferences::SetInt("goods", 1);
    test::RunFrames();
    _exit(Preferences::GetInt("gold"));
  };
  EXPECT_EXIT(playAsAnOrdinaryUser(), testing::ExitedWithCode(5), "^nayvo: [^\n]*read-only[^\n]*\n$");
  fs::permissions(folder.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, WritesThatAFullDiskRefusedArriveOnceThereIsRoom) {
  SaveGold(5);
  Preferences::Open(folder.Path());
  // A file growing past the limit raises this signal, which ends the process by default. Ignored,
  // it lets the write fail with an error, much as on a full disk.
  signal(SIGXFSZ, SIG_IGN);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit is lowered, since an ordinary process could not raise the hard one again.
  const rlimit full{50'000, roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);

  testing::internal::CaptureStderr();
  Preferences::SetInt("gold", 0);
  Preferences::SetString("goods", std::string(100'000, 'x'));
  test::RunSeconds(5);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("nayvo: cannot save[^\n]*\n"));
  // Gold was changed along with the string that does not fit, so neither change may be on disk. A
  // fresh PreferenceFile looks there and not at the values in memory.
  EXPECT_EQ(PreferenceFile(folder.Path()).Load(), (PreferenceValues{{"gold", 5}}));

  setrlimit(RLIMIT_FSIZE, &roomy);
  // Nothing is set after the limit is lifted; the store has to try again by itself.
  test::RunSeconds(3);
  EXPECT_EQ(PreferenceFile(folder.Path()).Load().size(), 2u);
}

}  // namespace
}  // namespace nayvo
