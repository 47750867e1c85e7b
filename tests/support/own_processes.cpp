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

#include "support/test_process.h"
#include "support/test_report.h"
#include "support/test_selection.h"

extern char** environ;

namespace nayvo::test {
namespace {

using std::chrono::seconds;

constexpr std::string_view kMark = "--nayvo_one_test_of_a_run";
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
  /// Where each process writes the framework's report: the listing's, then each test's in turn.
  ReportFile report;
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

bool InColour() {
  const std::string& colour = GTEST_FLAG_GET(color);
  return colour == "yes" || colour == "true" || colour == "t" || colour == "1" ||
         (colour == "auto" && isatty(STDOUT_FILENO) && getenv("TERM") && std::string(getenv("TERM")) != "dumb");
}

/// A text in one of the framework's colours, when the output has colours: '1' red, '2' green, '3' yellow.
std::string Coloured(std::string_view text, char colour) {
  return InColour() ? fmt::format("\033[0;3{}m{}\033[m", colour, text) : std::string(text);
}

std::string Tag(const char* tag, bool good) { return Coloured(tag, good ? '2' : '1'); }

std::string Count(size_t count, const char* noun) { return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s"); }

std::string FullName(const testing::TestInfo& test) {
  return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

/// The framework's words for a typed or parameterised test's parameters, after its name where it failed.
std::string Parameters(const testing::TestInfo& test) {
  std::string text;
  if (test.type_param()) text = fmt::format("TypeParam = {}", test.type_param());
  if (test.type_param() && test.value_param()) text += " and ";
  if (test.value_param()) text += fmt::format("GetParam() = {}", test.value_param());
  return text.empty() ? text : ", where " + text;
}

std::string Refusal(const TestProcess::End& end) {
  if (end.ranOut) return "it ran past its limit";
  if (WIFSIGNALED(end.status)) return fmt::format("it ended on signal {}", WTERMSIG(end.status));
  return fmt::format("it ended with status {}", WEXITSTATUS(end.status));
}

/// The full names that the framework lists for the filter, the disabled ones among them.
std::set<std::string> Matching(Run& run) {
  run.report.Clear();
  std::vector<std::string> arguments = run.arguments;
  arguments.insert(arguments.end(), {"--gtest_filter=" + GTEST_FLAG_GET(filter), "--gtest_list_tests",
                                     "--gtest_output=json:" + run.report.Path()});
  TestProcess lister(arguments, run.environment, run.limit.length, TestProcess::Output::Dropped);
  const TestProcess::End end = lister.Wait();
  if (end.ranOut || end.status != 0) Refuse(fmt::format("the tests could not be listed: {}", Refusal(end)));
  std::optional<std::set<std::string>> names = NamesInTheListing(run.report.Text());
  if (!names) Refuse("the tests could not be listed: the listing left no whole report");
  return *std::move(names);
}

/// What ended a test's process badly, when it was not the test's own failure: its limit, a signal, or a status or
/// a missing report that the test's result does not explain. Empty when the process ended as its report says.
std::string FailureOfProcess(const TestProcess::End& end, const std::optional<Outcome>& reported, Limit limit) {
  if (end.ranOut) {
    return fmt::format("it ran past its limit of {} s{}, and its process group was killed", limit.length.count(),
                       limit.fromTheVariable ? fmt::format(", set by {}", kLimitVariable) : "");
  }
  const int status = end.status;
  if (WIFSIGNALED(status)) {
    const char* name = sigabbrev_np(WTERMSIG(status));
    return fmt::format("its process ended on signal {}, SIG{}", WTERMSIG(status), name ? name : "?");
  }
  if (!reported) return fmt::format("its process ended with status {} and no report of the test", WEXITSTATUS(status));
  if (reported == Outcome::Failed || WEXITSTATUS(status) == 0) return "";
  return fmt::format("its process ended with status {} after the test", WEXITSTATUS(status));
}

/// Runs one test in a process of its own, which prints all that it prints, and tells how it went.
Outcome RunOne(Run& run, const testing::TestInfo& test, int seed) {
  run.report.Clear();
  std::vector<std::string> arguments = run.arguments;
  arguments.insert(arguments.end(),
                   {std::string(kMark), "--gtest_filter=" + FullName(test), "--gtest_also_run_disabled_tests",
                    "--gtest_repeat=1", "--gtest_shuffle=0", fmt::format("--gtest_brief={}", GTEST_FLAG_GET(brief)),
                    fmt::format("--gtest_random_seed={}", seed), InColour() ? "--gtest_color=yes" : "--gtest_color=no",
                    "--gtest_output=json:" + run.report.Path()});
  TestProcess process(arguments, run.environment, run.limit.length, TestProcess::Output::Shown);
  const TestProcess::End end = process.Wait();
  const std::optional<Outcome> reported = OutcomeInTheReport(run.report.Text(), test);
  if (const std::string failure = FailureOfProcess(end, reported, run.limit); !failure.empty()) {
    fmt::print("{}{}{} ({})\n", Tag("[  FAILED  ] ", false), FullName(test), Parameters(test), failure);
    std::fflush(stdout);
    return Outcome::Failed;
  }
  return *reported;
}

/// What the framework's printers show of a test that failing fast skips.
void PrintSkippedByFailingFast(const testing::TestInfo& test) {
  const bool brief = GTEST_FLAG_GET(brief);
  if (!brief) fmt::print("{}{}\n", Tag("[ RUN      ] ", true), FullName(test));
  const std::string file = *test.file() ? test.file() : "unknown file";
  fmt::print("{}:{} Skipped\n\n", file, test.line() < 0 ? "" : fmt::format("{}:", test.line()));
  if (!brief)
    fmt::print("{}{}{}\n", Tag("[  SKIPPED ] ", true), FullName(test), GTEST_FLAG_GET(print_time) ? " (0 ms)" : "");
  std::fflush(stdout);
}

struct Result {
  const testing::TestInfo* test;
  Outcome outcome;
};

/// The framework's end of a pass, in full or brief.
void PrintSummary(const std::vector<Result>& results, const TestSelection& selection, std::chrono::milliseconds time) {
  const bool brief = GTEST_FLAG_GET(brief);
  fmt::print("{}{} from {} ran, each in a process of its own.", Tag("[==========] ", true),
             Count(results.size(), "test"), Count(selection.suites(), "test suite"));
  if (GTEST_FLAG_GET(print_time)) fmt::print(" ({} ms total)", time.count());
  fmt::print("\n");
  auto listed = [&](Outcome outcome) {
    std::vector<const testing::TestInfo*> tests;
    for (const Result& result : results) {
      if (result.outcome == outcome) tests.push_back(result.test);
    }
    return tests;
  };
  fmt::print("{}{}.\n", Tag("[  PASSED  ] ", true), Count(listed(Outcome::Passed).size(), "test"));
  const std::vector<const testing::TestInfo*> skipped = listed(Outcome::Skipped), failed = listed(Outcome::Failed);
  if (!skipped.empty())
    fmt::print("{}{}{}\n", Tag("[  SKIPPED ] ", true), Count(skipped.size(), "test"), brief ? "." : ", listed below:");
  for (const testing::TestInfo* test : brief ? std::vector<const testing::TestInfo*>{} : skipped)
    fmt::print("{}{}\n", Tag("[  SKIPPED ] ", true), FullName(*test));
  if (!failed.empty() && !brief) {
    fmt::print("{}{}, listed below:\n", Tag("[  FAILED  ] ", false), Count(failed.size(), "test"));
    for (const testing::TestInfo* test : failed)
      fmt::print("{}{}{}\n", Tag("[  FAILED  ] ", false), FullName(*test), Parameters(*test));
    fmt::print("\n{:2} FAILED TEST{}\n", failed.size(), failed.size() == 1 ? "" : "S");
  }
  if (const size_t disabled = selection.disabled(); disabled && !GTEST_FLAG_GET(also_run_disabled_tests)) {
    if (failed.empty()) fmt::print("\n");
    fmt::print("{}\n\n",
               Coloured(fmt::format("  YOU HAVE {} DISABLED TEST{}", disabled, disabled == 1 ? "" : "S"), '3'));
  }
  std::fflush(stdout);
}

void PrintPassHeader(int pass, int seed, const TestSelection& selection) {
  if (GTEST_FLAG_GET(brief)) return;
  if (GTEST_FLAG_GET(repeat) != 1) fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", pass + 1);
  if (GTEST_FLAG_GET(filter) != "*")
    fmt::print("{}\n", Coloured(fmt::format("Note: Google Test filter = {}", GTEST_FLAG_GET(filter)), '3'));
  if (const Shard shard = ShardOfTheEnvironment(); shard.on())
    fmt::print("{}\n", Coloured(fmt::format("Note: This is test shard {} of {}.", shard.index + 1, shard.total), '3'));
  if (GTEST_FLAG_GET(shuffle))
    fmt::print("{}\n", Coloured(fmt::format("Note: Randomizing tests' orders with a seed of {} .", seed), '3'));
  fmt::print("{}Running {} from {}, each in a process of its own.\n", Tag("[==========] ", true),
             Count(selection.size(), "test"), Count(selection.suites(), "test suite"));
  std::fflush(stdout);
}

/// One pass over the tests. After a failure that the fail-fast flag stops at, the rest are skipped.
std::vector<Result> RunPass(Run& run, const std::vector<TestInPass>& pass, int seed) {
  std::vector<Result> results;
  bool stopped = false;
  for (const auto& [test, runs] : pass) {
    if (!runs) {
      // As the framework's printer names a disabled test that it passes by; one that is skipped says nothing.
      if (!stopped && !GTEST_FLAG_GET(brief)) fmt::print("{}{}\n", Coloured("[ DISABLED ] ", '3'), FullName(*test));
      continue;
    }
    if (stopped) PrintSkippedByFailingFast(*test);
    results.push_back({test, stopped ? Outcome::Skipped : RunOne(run, *test, seed)});
    stopped = stopped || (GTEST_FLAG_GET(fail_fast) && results.back().outcome == Outcome::Failed);
  }
  return results;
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

bool TakeTheMarkOfATestsProcess(int& argc, char** argv) {
  char** end = std::remove_if(argv + 1, argv + argc, [](const char* argument) { return argument == kMark; });
  const bool marked = end != argv + argc;
  argc = static_cast<int>(end - argv);
  argv[argc] = nullptr;
  return marked;
}

void PrintOnlyTheTest() {
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new OnlyTheTest(listeners.Release(listeners.default_result_printer())));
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
  const TestSelection selection(Matching(run));
  bool failed = false;
  int seed = FirstSeed();
  for (int pass = 0; GTEST_FLAG_GET(repeat) < 0 || pass < GTEST_FLAG_GET(repeat); ++pass) {
    PrintPassHeader(pass, seed, selection);
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Result> results = RunPass(run, selection.Pass(seed, GTEST_FLAG_GET(shuffle)), seed);
    PrintSummary(results, selection,
                 std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    failed =
        failed || std::ranges::any_of(results, [](const Result& result) { return result.outcome == Outcome::Failed; });
    // Each pass's seed, given again, gives that pass's order.
    if (GTEST_FLAG_GET(shuffle)) seed = NextSeed(seed);
  }
  return failed ? 1 : 0;
}

}  // namespace nayvo::test
