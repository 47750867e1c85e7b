#include <gmock/gmock.h>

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

  Code End() {
    EXPECT_TRUE(test::RunWhileWaiting([this] { return download.isDone.load(); }));
    return download.errorCode;
  }

  Code Fetch(const std::string& name = "file") {
    Begin(name);
    return End();
  }

  void FetchCutOff(size_t bytes) {
    server.cutAfter = bytes;
    EXPECT_EQ(Fetch(), Code::DownloadError);
    server.cutAfter = 0;
  }

  bool HasTheServersFile() const { return ReadFile(target) == server.Content() && !ReadFile(temporary); }

  test::TemporaryFolder folder;
  const std::string target = folder / "in/file";
  const std::string temporary = target + ".download";
  test::FileServer server{50'000};
  std::atomic<int> errors = 0;
  WebRequestDownload download{server.Url("/")};
};

TEST_F(ResumableDownload, ACutConnectionSparesTheOldFileAndIsResumedToIdenticalBytes) {
  setenv("TZ", "XXX-8", 1);
  tzset();
  WriteFile(target, "old");
  FetchCutOff(300);
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(RequireFile(temporary).substr(300), "00000000000000640290926450000000");

  FetchCutOff(5);  // Fewer bytes than the trailer has.
  EXPECT_EQ(RequireFile(temporary).size(), 305u + 32);
  EXPECT_EQ(Fetch(), Code::None);
  EXPECT_EQ(server.LastRange(), "bytes=305-");
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, StartsOverForAChangedFileAndForAnIgnoredRange) {
  FetchCutOff(20'000);
  server.Replace(std::string(9'000, 'n'));
  EXPECT_EQ(Fetch(), Code::None);
  EXPECT_TRUE(HasTheServersFile());

  FetchCutOff(300);
  server.ignoresRanges = true;
  server.announcesLength = false;
  EXPECT_EQ(Fetch(), Code::UnmatchedLength);
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, AnAnswerWithoutALengthEndsUnmatchedWithTheFileInPlace) {
  server.announcesLength = false;  // So the answer comes in chunks.
  EXPECT_EQ(Fetch(), Code::UnmatchedLength);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, EachFailureEndsOnceAndLeavesNoFile) {
  EXPECT_EQ(Fetch("missing"), Code::NotFound);
  EXPECT_EQ(Fetch("../outside"), Code::Forbidden);
  server.alwaysSaysUnchanged = true;
  EXPECT_EQ(Fetch(), Code::Abort);
  EXPECT_EQ(errors, 3);
  for (const char* name : {"in/missing.download", "outside", "outside.download", "in/file", "in/file.download"}) {
    EXPECT_FALSE(ReadFile(folder / name)) << name;
  }
}

TEST_F(ResumableDownload, CancellingKeepsTheBytesForTheNextAttempt) {
  Begin("file", [](WebRequestDownload& running, auto...) { running.Cancel(); });
  EXPECT_EQ(End(), Code::Cancel);
  EXPECT_EQ(Fetch(), Code::None);
  EXPECT_THAT(server.LastRange(), testing::StartsWith("bytes="));
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, AnAbortLeavesADownloadBeingCancelledToEndAsCancelled) {
  std::atomic<int> steps = 0;
  std::atomic<bool> ranOnAfterTheAbort = false;
  Begin("file", [&](WebRequestDownload& running, auto...) {
    if (steps++ > 0) return;
    running.Cancel();
    running.Abort();
    ranOnAfterTheAbort = !running.isDone && running.errorCode == Code::None && errors == 0;
  });
  EXPECT_EQ(End(), Code::Cancel);
  EXPECT_TRUE(ranOnAfterTheAbort);
  EXPECT_EQ(steps, 1) << "the next read step ends it";
  EXPECT_EQ(errors, 1);
  const std::string kept = RequireFile(temporary);
  EXPECT_EQ(kept.size(), ContentDownload::BUFFER_SIZE + ContentDownload::FILE_LAST_MODIFIED_SIZE);
  EXPECT_TRUE(server.Content().starts_with(kept.substr(0, ContentDownload::BUFFER_SIZE)));

  Begin("file", [](WebRequestDownload& running, auto...) { running.Abort(); });
  EXPECT_EQ(End(), Code::Abort) << "a running one is aborted";
}

TEST_F(ResumableDownload, HoldsTheScreenOnAndTheAppRunningUntilTheEnd) {
  std::atomic<int> steps = 0, heldSteps = 0;
  const auto watch = [&](WebRequestDownload&, auto...) {
    ++steps;
    heldSteps += StayAwake::KeepsScreenOn() && StayAwake::RunsInBackground();
  };
  const auto released = [] { return !StayAwake::KeepsScreenOn() && !StayAwake::RunsInBackground(); };
  EXPECT_TRUE(released());
  Begin("file", watch);
  EXPECT_EQ(End(), Code::None);
  EXPECT_GT(steps, 1);
  EXPECT_EQ(heldSteps, steps);
  EXPECT_TRUE(released()) << "after a finished download";

  EXPECT_EQ(Fetch("missing"), Code::NotFound);
  EXPECT_TRUE(released()) << "after a failed one";
  EXPECT_EQ(Fetch("../outside"), Code::Forbidden);
  EXPECT_TRUE(released()) << "after a refused one";
  Begin("file", [](WebRequestDownload& running, auto...) { running.Cancel(); });
  EXPECT_EQ(End(), Code::Cancel);
  EXPECT_TRUE(released()) << "after a cancelled one";
  for (int i = 0; i < 3; ++i) Begin();
  EXPECT_EQ(End(), Code::None);
  EXPECT_TRUE(released()) << "after one that aborted others";
}

TEST_F(ResumableDownload, AnAbortedAttemptDoesNotTouchTheNext) {
  for (int i = 0; i < 4; ++i) Begin();
  EXPECT_EQ(End(), Code::None);
  EXPECT_LE(errors, 3);
  EXPECT_TRUE(HasTheServersFile());
}

TEST_F(ResumableDownload, ATimeThatTheTrailerCannotHoldIsCut) {
  {
    ContentDownload attempt(target, 0);
    attempt.Write("kept");
    attempt.answeredModified = INT64_MAX / 1000;
  }
  EXPECT_EQ(RequireFile(temporary), "kept00000000000009223372036850000000");
}

TEST_F(ResumableDownload, AFailureReachesTheLogOnTheMainThread) {
  std::vector<std::string> lines;
  const Tracked listening;
  Log::written.Add(&listening, [&](Log::Level, const std::string& line) { lines.push_back(line); });
  Fetch("missing");
  test::RunFrames();
  EXPECT_THAT(lines, testing::Contains(server.Url("/missing") + "\n==>ERROR_CODE:NotFound"));
}

TEST_F(ResumableDownload, AnErrorStatusIsAnAnswerAndSilenceIsNot) {
  EXPECT_EQ(WebRequestExtensions::BetterGetResponse({.url = server.Url("/missing")}).status, 404);
  EXPECT_THROW(WebRequestExtensions::BetterGetResponse({.url = "http://127.0.0.1:1"}), Error);
}

}  // namespace
}  // namespace nayvo
