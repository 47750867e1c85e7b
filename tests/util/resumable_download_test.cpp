/*
 * Downloads files from a local test server whose answers can be cut short, stripped of their
 * length or made to ignore ranges, and checks the error code and the files left on disk. The
 * fixture starts an attempt, runs frames until the download reports that it is done, and then
 * reads the code. One download object serves a whole test, so a later attempt meets the temporary
 * file of the earlier one, and the error count adds up over all attempts.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>

#include "engine/app/stay_awake.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/file_server.h"
#include "support/frames.h"
#include "util/web/web_request_download.h"
#include "util/web/web_request_extensions.h"

namespace nayvo {
namespace {

using Code = WebRequestDownload::ErrorCodeEnum;

class ResumableDownload : public testing::Test {
 protected:
  void Begin(const std::string& name = "file", WebRequestDownload::UpdateCallback onUpdate = {}) {
    download.Start(folder / "in", name, 0, std::move(onUpdate), [this](WebRequestDownload&) { ++errors; });
  }

  // The code is read only after `isDone`. A wait that fails is recorded without ending the test,
  // so a code is returned even then.
  Code End() {
    EXPECT_TRUE(test::RunWhileWaiting([this] { return download.isDone.load(); }));
    return download.errorCode;
  }

  Code Fetch(const std::string& name = "file") {
    Begin(name);
    return End();
  }

  // The limit counts the bytes of one answer, not of the whole file, and goes back to 0 so that
  // the next attempt can finish.
  void FetchCutOff(size_t bytes) {
    server.cutAfter = bytes;
    EXPECT_EQ(Fetch(), Code::DownloadError);
    server.cutAfter = 0;
  }

  /// Runs `StartYield` as a routine. False when it does not end.
  bool Yield(const std::string& name, WebRequestDownload::UpdateCallback onUpdate,
             WebRequestDownload::ErrorCallback onError) {
    const Tracked running;
    const RoutineHandle routine =
        Routines::Start(&running, download.StartYield(folder / "in", name, 0, std::move(onUpdate), std::move(onError)));
    return test::RunWhileWaiting([&] { return !routine.IsRunning(); });
  }

  // A finished download must also have removed its temporary file, so equal bytes alone are not
  // enough.
  bool HasTheServersFile() const { return ReadFile(target) == server.Content() && !ReadFile(temporary); }

  // The order matters: the paths are built from `folder` and the download from `server`. The
  // download is destroyed first, while the counter that its error callback raises still exists.
  test::TemporaryFolder folder;
  const std::string target = folder / "in/file";
  const std::string temporary = target + ".download";
  test::FileServer server{50'000};
  std::atomic<int> errors = 0;
  WebRequestDownload download{server.Url("/")};
};

TEST_F(ResumableDownload, ACutConnectionSparesTheOldFileAndIsResumedToIdenticalBytes) {
  // In this notation the minus sign means east, so local time is eight hours ahead of UTC. `tzset`
  // makes the C library take up the new zone before the first download.
  setenv("TZ", "XXX-8", 1);
  tzset();
  WriteFile(target, "old");
  FetchCutOff(300);
  EXPECT_EQ(ReadFile(target), "old");
  // The 300 bytes received are followed by a trailer of 32 digits, padded with zeros on the left.
  EXPECT_EQ(RequireFile(temporary).substr(300), "00000000000000640290926450000000");

  FetchCutOff(5);  // Fewer bytes than the trailer has.
  // The resumed attempt adds five bytes to the 300 and ends with one whole trailer again. Remains
  // of the old trailer would show in the size.
  EXPECT_EQ(RequireFile(temporary).size(), 305u + 32);
  EXPECT_EQ(Fetch(), Code::None);
  // The next range starts after the content, not after the trailer: 337 bytes on disk less 32 make
  // 305.
  EXPECT_EQ(server.LastRange(), "bytes=305-");
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, StartsOverForAChangedFileAndForAnIgnoredRange) {
  FetchCutOff(20'000);
  // The new file is shorter than the 20,000 bytes already kept, so neither appending to them nor
  // keeping them could give the right content.
  server.Replace(std::string(9'000, 'n'));
  EXPECT_EQ(Fetch(), Code::None);
  EXPECT_TRUE(HasTheServersFile());

  FetchCutOff(300);
  // The server now sends the whole file although 300 bytes of it are on disk. Appending the answer
  // would repeat those bytes.
  server.ignoresRanges = true;
  server.announcesLength = false;
  EXPECT_EQ(Fetch(), Code::UnmatchedLength);
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, AnAnswerWithoutALengthEndsUnmatchedWithTheFileInPlace) {
  server.announcesLength = false;  // So the answer comes in chunks.
  EXPECT_EQ(Fetch(), Code::UnmatchedLength);
  // The missing length is reported through the error callback even though the file is complete.
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, EachFailureEndsOnceAndLeavesNoFile) {
  EXPECT_EQ(Fetch("missing"), Code::NotFound);
  EXPECT_EQ(Fetch("../outside"), Code::Forbidden);
  server.alwaysSaysUnchanged = true;
  EXPECT_EQ(Fetch(), Code::Abort);
  // The count runs over the three attempts, so each has called the error callback once.
  EXPECT_EQ(errors, 3);
  // The refused name starts from `in`, so `../outside` would have landed directly in the test's
  // folder.
  for (const char* name : {"in/missing.download", "outside", "outside.download", "in/file", "in/file.download"}) {
    EXPECT_FALSE(ReadFile(folder / name)) << name;
  }
}

TEST_F(ResumableDownload, CancellingKeepsTheBytesForTheNextAttempt) {
  Begin("file", [](WebRequestDownload& running, auto...) { running.Cancel(); });
  EXPECT_EQ(End(), Code::Cancel);
  EXPECT_EQ(Fetch(), Code::None);
  // Only the prefix is compared, because the test does not fix how many bytes were kept. That a
  // range was sent at all shows that they were used.
  EXPECT_THAT(server.LastRange(), testing::StartsWith("bytes="));
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, AnAbortLeavesADownloadBeingCancelledToEndAsCancelled) {
  std::atomic<int> steps = 0;
  std::atomic<bool> ranOnAfterTheAbort = false;
  Begin("file", [&](WebRequestDownload& running, auto...) {
    // Later calls are counted but do nothing, so the check of `steps` below would reveal a read
    // that went on.
    if (steps++ > 0) return;
    running.Cancel();
    running.Abort();
    // Taken inside the callback, right after both calls: the attempt must still be running, with
    // no code set and no error reported.
    ranOnAfterTheAbort = !running.isDone && running.errorCode == Code::None && errors == 0;
  });
  EXPECT_EQ(End(), Code::Cancel);
  EXPECT_TRUE(ranOnAfterTheAbort);
  EXPECT_EQ(steps, 1) << "the next read step ends it";
  EXPECT_EQ(errors, 1);
  const std::string kept = RequireFile(temporary);
  // One buffer had been written when the first update came, and the cancelled attempt keeps
  // exactly that and the trailer.
  EXPECT_EQ(kept.size(), ContentDownload::BUFFER_SIZE + ContentDownload::FILE_LAST_MODIFIED_SIZE);
  EXPECT_TRUE(server.Content().starts_with(kept.substr(0, ContentDownload::BUFFER_SIZE)));

  Begin("file", [](WebRequestDownload& running, auto...) { running.Abort(); });
  EXPECT_EQ(End(), Code::Abort) << "a running one is aborted";
}

TEST_F(ResumableDownload, KeepsTheScreenOnAndTheAppRunningFromTheFirstStartOn) {
  const auto kept = [] { return StayAwake::KeepsScreenOn() && StayAwake::RunsInBackground(); };
  std::atomic<int> steps = 0, keptSteps = 0;
  const auto watch = [&](WebRequestDownload&, auto...) {
    ++steps;
    // The bool counts as 0 or 1, so the two counters stay equal only if both settings were on at
    // every update.
    keptSteps += kept();
  };
  EXPECT_FALSE(StayAwake::KeepsScreenOn() || StayAwake::RunsInBackground());
  EXPECT_EQ(Fetch("../outside"), Code::Forbidden);
  EXPECT_TRUE(kept()) << "after a refused start";
  Begin("file", watch);
  EXPECT_EQ(End(), Code::None);
  // Without this, the equality below would also hold if no update had come.
  EXPECT_GT(steps, 1);
  EXPECT_EQ(keptSteps, steps);
  EXPECT_TRUE(kept()) << "after a finished download";
}

TEST_F(ResumableDownload, ACallbackThatThrowsLeavesTheAttemptToEndAsItWouldHave) {
  const Tracked listening;
  std::atomic<int> errorLines = 0;
  Log::written.Add(&listening, [&](Log::Level level, const std::string&) { errorLines += level == Log::Level::Error; });
  struct Case {
    std::string name;
    bool inTheErrorCallback;
    bool throwsAStandardException;
  };
  // Each case runs twice, first with quiet callbacks and then with throwing ones. Both runs must
  // end with the same code, and the throw may add only one error line to the log.
  for (const auto& [name, inTheErrorCallback, standard] : {Case{"missing", true, true}, Case{"../outside", true, true},
                                                           Case{"file", false, true}, Case{"file", false, false}}) {
    std::pair<Code, int> ends[2];
    // `throws` is also the index into `ends`: 0 holds the quiet run and 1 the throwing one.
    for (const bool throws : {false, true}) {
      const auto fail = [=] {
        if (!throws) return;
        if (standard) throw std::runtime_error("the callback gave up");
        throw 7;
      };
      const int linesBefore = errorLines;
      const auto onUpdate = [=](WebRequestDownload&, std::int64_t bytes, auto...) {
        if (bytes == 0 && !inTheErrorCallback) fail();  // No bytes: the report that the file is in place.
      };
      const auto onError = [=](WebRequestDownload&) {
        if (inTheErrorCallback) fail();
      };
      ASSERT_TRUE(Yield(name, onUpdate, onError)) << name;
      // Log lines reach the listener on the main thread, so frames must run before the lines are
      // counted.
      test::RunFrames();
      EXPECT_TRUE(download.isDone) << name;
      ends[throws] = {download.errorCode, errorLines - linesBefore};
    }
    EXPECT_EQ(ends[1].first, ends[0].first) << name << (standard ? "" : " with a throw of an int");
    EXPECT_EQ(ends[1].second, ends[0].second + 1) << name << (standard ? "" : " with a throw of an int");
  }
  EXPECT_TRUE(HasTheServersFile());

  // Midway, a throw fails the download, as a failed write would; whatever is thrown.
  const auto failMidway = [](WebRequestDownload&, std::int64_t bytes, auto...) {
    if (bytes > 0) throw 7;
  };
  ASSERT_TRUE(Yield("file", failMidway, {}));
  EXPECT_EQ(download.errorCode, Code::DownloadError);
}

TEST_F(ResumableDownload, AStartThatCannotMakeItsThreadFailsAtOnce) {
  // Runs in a child process, because the lowered limit would hinder every later test. The exit
  // code tells what went wrong: 2 or 3 for the preparation, 1 for the download, and 0 if all went
  // well.
  const auto startWithoutThreads = [this] {
    constexpr uid_t kNobody = 65534;
    // The limit does not bind root. Root is kept as the saved user, to remove this process's own folder at the end,
    // which its _exit would leave behind.
    const bool root = geteuid() == 0;
    if (root && setresuid(kNobody, kNobody, 0) != 0) _exit(2);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) _exit(3);
    Begin();
    // Checked without waiting: the failure must be complete by the time `Begin` returns.
    const bool failedAtOnce = download.isDone && download.errorCode == Code::NoResponse && errors == 1;
    if (root) (void)!setresuid(0, 0, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder.Path(), ignored);
    _exit(failedAtOnce ? 0 : 1);
  };
  // Lets the child write here after it has given up root. In the threadsafe style the child runs
  // the test again from its start, so this line also opens the child's own folder.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  // A child forked from a process with threads would be stopped by the thread sanitizer at its first new thread.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(startWithoutThreads(), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(ResumableDownload, AnAbortedAttemptDoesNotTouchTheNext) {
  // Each start replaces the attempt before it. Up to three replaced attempts may report an error,
  // but the last one must end cleanly.
  for (int i = 0; i < 4; ++i) Begin();
  EXPECT_EQ(End(), Code::None);
  EXPECT_LE(errors, 3);
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, ATimeThatTheTrailerCannotHoldIsCut) {
  {
    // The scope destroys the attempt before the file is read. The time is set after the write, so
    // the trailer can only be written at the end.
    ContentDownload attempt(target, 0);
    attempt.Write("kept");
    attempt.answeredModified = INT64_MAX / 1000;
  }
  // The time is cut to the largest multiple of ten million that fits a signed 64-bit integer, and
  // still fills all 32 digits.
  EXPECT_EQ(RequireFile(temporary), "kept00000000000009223372036850000000");
}

TEST_F(ResumableDownload, AFailureReachesTheLogOnTheMainThread) {
  std::vector<std::string> lines;
  const Tracked listening;
  // `lines` has no lock, which is enough because the listener is called on the main thread.
  Log::written.Add(&listening, [&](Log::Level, const std::string& line) { lines.push_back(line); });
  Fetch("missing");
  test::RunFrames();
  EXPECT_THAT(lines, testing::Contains(server.Url("/missing") + "\n==>ERROR_CODE:NotFound"));
}

TEST_F(ResumableDownload, AnErrorStatusIsAnAnswerAndSilenceIsNot) {
  EXPECT_EQ(WebRequestExtensions::BetterGetResponse({.url = server.Url("/missing")}).status, 404);
  // Relies on nothing listening on port 1 of this machine, so that the connection is refused.
  EXPECT_THROW(WebRequestExtensions::BetterGetResponse({.url = "http://127.0.0.1:1"}), Error);
}

}  // namespace
}  // namespace nayvo
