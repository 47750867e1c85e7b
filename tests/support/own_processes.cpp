#include "support/own_processes.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

#include "support/test_output.h"
#include "support/test_process.h"
#include "support/test_record.h"
#include "support/test_selection.h"

extern char** environ;

namespace nayvo::test {
namespace {

using std::chrono::seconds;

/// Given, with the path of its record, to each test's process.
constexpr std::string_view kMark = "--nayvo_one_test_of_a_run=";
constexpr const char* kOneProcessVariable = "NAYVO_TESTS_IN_ONE_PROCESS";
/// ctest's own limit for a test.
constexpr seconds kDefaultLimit{300};
constexpr const char* kLimitVariable = "NAYVO_TEST_TIMEOUT";
// The framework's bounds for a seed.
constexpr unsigned kMostRandomSeed = 99999;

/// The variables that the parent applies to the whole run, and that no flag of a test's process would override.
constexpr std::string_view kApplied[] = {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE",
                                         "GTEST_OUTPUT", "XML_OUTPUT_FILE"};

/// Forwards what the framework's printer says of a test, and leaves out the frame around a run, which the parent
/// says once for the whole run.
class OnlyTheTest : public testing::EmptyTestEventListener {
 public:
  explicit OnlyTheTest(testing::TestEventListener* printer) : printer_(printer) {}
  void OnTestStart(const testing::TestInfo& test) override { printer_->OnTestStart(test); }
  void OnTestPartResult(const testing::TestPartResult& result) override { printer_->OnTestPartResult(result); }
  void OnTestEnd(const testing::TestInfo& test) override { printer_->OnTestEnd(test); }

 private:
  std::unique_ptr<testing::TestEventListener> printer_;
};

struct Limit {
  seconds length;
  bool fromTheVariable;
};

/// What every process that the parent starts is given.
struct Run {
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
  Limit limit;
  /// Where each process writes: the listing its framework's report, and each test its record.
  RecordFile record;
};

std::vector<std::string> EnvironmentOfATest() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    const auto applied = [&](std::string_view name) { return text.starts_with(name) && text[name.size()] == '='; };
    if (!std::ranges::any_of(kApplied, applied)) environment.emplace_back(text);
  }
  return environment;
}

Limit LimitOfATest() {
  const char* text = std::getenv(kLimitVariable);
  if (!text) return {kDefaultLimit, false};
  int limit = 0;
  const char* end = text + std::strlen(text);
  if (const auto [stop, error] = std::from_chars(text, end, limit); error == std::errc() && stop == end && limit > 0)
    return {seconds(limit), true};
  Refuse(fmt::format("{} must be a whole number of seconds from 1 to {}", kLimitVariable, INT_MAX));
}

std::string Refusal(const TestProcess::End& end) {
  if (end.ranOut) return "it ran past its limit";
  if (WIFSIGNALED(end.status)) return fmt::format("it ended on signal {}", WTERMSIG(end.status));
  return fmt::format("it ended with status {}", WEXITSTATUS(end.status));
}

/// The full names that the framework lists for the filter, the disabled ones among them.
std::set<std::string> Matching(Run& run) {
  run.record.Clear();
  std::vector<std::string> arguments = run.arguments;
  arguments.insert(arguments.end(), {"--gtest_filter=" + GTEST_FLAG_GET(filter), "--gtest_list_tests",
                                     "--gtest_output=json:" + run.record.Path()});
  TestProcess lister(arguments, run.environment, run.limit.length, TestProcess::Output::Dropped);
  const TestProcess::End end = lister.Wait();
  if (end.ranOut || end.status != 0) Refuse(fmt::format("the tests could not be listed: {}", Refusal(end)));
  std::optional<std::set<std::string>> names = NamesInTheListing(run.record.Text());
  if (!names) Refuse("the tests could not be listed: the listing left no whole report");
  return *std::move(names);
}

/// How one test went in its process, as the framework there holds it.
struct Verdict {
  Outcome test = Outcome::Failed;
  bool suiteFailed = false;
  bool programFailed = false;
  /// Why the test is failed or skipped where its own result does not say: empty when it does.
  std::string why;
};

/// The verdict on a test from its process's end and its record. A test fails when its process ran past its limit,
/// ended on a signal, left no record, never started it, ran another too, counted an error as it ended, or ended badly
/// where no result that failed explains it (a sanitizer's report at exit).
Verdict Judge(const TestProcess::End& end, const std::optional<Record>& record, Place place, Limit limit) {
  if (end.ranOut) {
    return {.why =
                fmt::format("it ran past its limit of {} s{}, and its process group was killed", limit.length.count(),
                            limit.fromTheVariable ? fmt::format(", set by {}", kLimitVariable) : "")};
  }
  if (WIFSIGNALED(end.status)) {
    const char* name = sigabbrev_np(WTERMSIG(end.status));
    return {.why = fmt::format("its process ended on signal {}, SIG{}", WTERMSIG(end.status), name ? name : "?")};
  }
  const int status = WEXITSTATUS(end.status);
  if (!record) return {.why = fmt::format("its process ended with status {} and no record of the test", status)};
  Verdict verdict{.suiteFailed = record->failedSuites.contains(place.suite),
                  .programFailed = record->program == Outcome::Failed};
  const auto own = std::ranges::find(record->tests, place, &std::pair<Place, Outcome>::first);
  if (record->tests.size() > (own != record->tests.end() ? 1 : 0)) {
    verdict.why = "its process ran another test too";
  } else if (own == record->tests.end() && record->program == Outcome::Skipped) {
    // Where a plain binary would count it passed.
    verdict.test = Outcome::Skipped;
    verdict.why = "it never started, as a global environment skipped the run";
  } else if (own == record->tests.end()) {
    verdict.why = "it never started";
  } else {
    verdict.test = own->second;
    const bool explained = verdict.test == Outcome::Failed || verdict.suiteFailed || verdict.programFailed;
    if (record->countedAsItEnded && verdict.test != Outcome::Failed) {
      verdict.test = Outcome::Failed;
      verdict.why = "an error was counted as its program ended";
    } else if (status != 0 && !explained) {
      verdict.test = Outcome::Failed;
      verdict.why = fmt::format("its process ended with status {} after the test", status);
    }
  }
  return verdict;
}

/// Runs one test in a process of its own, which prints all that it prints, and tells how it went.
Verdict RunOne(Run& run, const TestSelection& selection, const TestInPass& entry, int seed) {
  run.record.Clear();
  const Selector selector = selection.SelectorOf(entry.place);
  std::vector<std::string> arguments = run.arguments;
  arguments.insert(
      arguments.end(),
      {std::string(kMark) + run.record.Path(), "--gtest_filter=" + selector.filter, "--gtest_also_run_disabled_tests",
       "--gtest_repeat=1", "--gtest_shuffle=0", fmt::format("--gtest_brief={}", GTEST_FLAG_GET(brief)),
       fmt::format("--gtest_random_seed={}", seed), InColour() ? "--gtest_color=yes" : "--gtest_color=no"});
  std::vector<std::string> environment = run.environment;
  if (selector.shards > 1) {
    environment.push_back(fmt::format("GTEST_TOTAL_SHARDS={}", selector.shards));
    environment.push_back(fmt::format("GTEST_SHARD_INDEX={}", selector.shard));
  }
  TestProcess process(arguments, environment, run.limit.length, TestProcess::Output::Shown);
  const TestProcess::End end = process.Wait();
  Verdict verdict = Judge(end, RecordIn(run.record.Text()), entry.place, run.limit);
  const bool failed = verdict.test == Outcome::Failed;
  if (!verdict.why.empty() && (failed || !GTEST_FLAG_GET(brief))) {
    fmt::print("{}{}{} ({})\n", Tag(failed ? "[  FAILED  ] " : "[  SKIPPED ] ", !failed), FullName(*entry.test),
               failed ? Parameters(*entry.test) : "", verdict.why);
    std::fflush(stdout);
  }
  return verdict;
}

/// One pass over the tests. Failing fast stops it where the framework stops: after a failed test, or at the end of
/// a suite that failed outside its tests; the rest are skipped.
Pass RunPass(Run& run, const TestSelection& selection, const std::vector<TestInPass>& order, int seed) {
  Pass pass;
  bool stopped = false;
  for (size_t i = 0; i < order.size(); ++i) {
    const TestInPass& entry = order[i];
    if (!entry.runs) {
      // As the framework's printer names a disabled test that it passes by; one that is skipped says nothing.
      if (!stopped && !GTEST_FLAG_GET(brief))
        fmt::print("{}{}\n", Coloured("[ DISABLED ] ", '3'), FullName(*entry.test));
    } else if (stopped) {
      PrintSkippedByFailingFast(*entry.test);
      pass.results.push_back({entry, Outcome::Skipped});
    } else {
      const Verdict verdict = RunOne(run, selection, entry, seed);
      pass.results.push_back({entry, verdict.test});
      if (verdict.suiteFailed) pass.failedSuites.insert(entry.place.suite);
      pass.programFailed = pass.programFailed || verdict.programFailed;
    }
    const bool testFailed = entry.runs && pass.results.back().outcome == Outcome::Failed;
    const bool suiteEnds = i + 1 == order.size() || order[i + 1].place.suite != entry.place.suite;
    stopped = stopped || (GTEST_FLAG_GET(fail_fast) &&
                          (testFailed || (suiteEnds && pass.failedSuites.contains(entry.place.suite))));
  }
  return pass;
}

/// The first pass's seed, as the framework makes it from the flag or, for 0, from the clock.
int FirstSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto clock = static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  const unsigned raw = GTEST_FLAG_GET(random_seed) ? static_cast<unsigned>(GTEST_FLAG_GET(random_seed)) : clock;
  return static_cast<int>((raw - 1U) % kMostRandomSeed) + 1;
}

int NextSeed(int seed) { return seed == static_cast<int>(kMostRandomSeed) ? 1 : seed + 1; }

/// Even a run that does not shard tells a launcher through this file that it knows how to.
void TouchTheShardStatusFile() {
  const char* path = std::getenv("GTEST_SHARD_STATUS_FILE");
  if (!path) return;
  if (FILE* file = std::fopen(path, "w")) return void(std::fclose(file));
  fmt::print(
      "Could not write to the test shard status file \"{}\" specified by the GTEST_SHARD_STATUS_FILE "
      "environment variable.\n",
      path);
  std::exit(EXIT_FAILURE);
}

/// What the framework left of the arguments asks for its help: "--help", or a flag of its own that it does not know.
bool AsksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    if (flag == "--help") return true;
    const size_t start = flag.starts_with("--") ? 2 : flag.starts_with('-') || flag.starts_with('/') ? 1 : 0;
    if (start == 0) continue;
    flag.remove_prefix(start);
    if (!flag.starts_with("gtest_internal_") && (flag.starts_with("gtest_") || flag.starts_with("gtest-"))) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> TakeTheMarkOfATestsProcess(int& argc, char** argv) {
  std::optional<std::string> record;
  char** end = std::remove_if(argv + 1, argv + argc, [&](std::string_view argument) {
    if (!argument.starts_with(kMark)) return false;
    record = argument.substr(kMark.size());
    return true;
  });
  argc = static_cast<int>(end - argv);
  argv[argc] = nullptr;
  return record;
}

void ReportOnlyTheTest(const std::string& record) {
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new OnlyTheTest(listeners.Release(listeners.default_result_printer())));
  RecordAtTheEnd(record);
}

bool WantsProcessesOfTheirOwn(int argc, char** argv) {
  // A filter that is one test's name, as ctest gives, selects that test alone.
  const bool oneRun = GTEST_FLAG_GET(repeat) == 1 && GTEST_FLAG_GET(filter).find_first_of("*?:-") == std::string::npos;
  return !oneRun && !GTEST_FLAG_GET(list_tests) && GTEST_FLAG_GET(internal_run_death_test).empty() &&
         !AsksForHelp(argc, argv) && !std::getenv(kOneProcessVariable);
}

int RunEachInAProcessOfItsOwn(const std::vector<std::string>& own) {
  if (!GTEST_FLAG_GET(output).empty()) {
    Refuse(
        "a report of more than one test run is not written here: run them with ctest --output-junit FILE, or name "
        "one test");
  }
  // Each test's process would stream its own program's start and end, where a plain binary streams one.
  if (!GTEST_FLAG_GET(stream_result_to).empty())
    Refuse("the results of more than one test run are not streamed here: name one test");
  Run run{own, EnvironmentOfATest(), LimitOfATest(), {}};
  TouchTheShardStatusFile();
  ShardOfTheEnvironment();
  const TestSelection selection(Matching(run));
  bool failed = false;
  int seed = FirstSeed();
  for (int pass = 0; GTEST_FLAG_GET(repeat) < 0 || pass < GTEST_FLAG_GET(repeat); ++pass) {
    PrintPassHeader(pass, seed, selection);
    const auto start = std::chrono::steady_clock::now();
    const Pass ran = RunPass(run, selection, selection.Pass(seed, GTEST_FLAG_GET(shuffle)), seed);
    PrintSummary(ran, selection,
                 std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    failed = failed || !ran.Passed();
    // Each pass's seed, given again, gives that pass's order.
    if (GTEST_FLAG_GET(shuffle)) seed = NextSeed(seed);
  }
  return failed ? 1 : 0;
}

}  // namespace nayvo::test
