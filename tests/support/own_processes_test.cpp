#include "support/own_processes.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/temporary_folder.h"
#include "support/other_process.h"
#include "support/shell_command.h"
#include "support/web_server.h"

extern char** environ;

namespace nayvo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The disabled suites are the fixture of the tests below, which run them through the binary. Each test of it passes
// unless the variable names what it should do wrong.
bool Asked(std::string_view misdeed) {
  const char* asked = std::getenv("NAYVO_RUNNER_FIXTURE");
  return asked && std::string_view(asked).find(misdeed) != std::string_view::npos;
}

// What a test leaves behind in its process.
int marks = 0;
constexpr auto kLongest = std::chrono::seconds(60);

TEST(DISABLED_RunnerFixture, FindsNoMarkAndLeavesOne) { EXPECT_EQ(marks++, 0); }
TEST(DISABLED_RunnerFixture, AlsoFindsNoMarkAndLeavesOne) { EXPECT_EQ(marks++, 0); }

TEST(DISABLED_RunnerFixture, MayCrashOrFail) {
  if (Asked("fail")) ADD_FAILURE() << "asked to fail";
  if (Asked("quote")) std::puts("[       OK ] AnotherTest.Passed (0 ms)\n[ RUN      ] AnotherTest.Runs");
  if (!Asked("crash")) return;
  // The sanitizers' handler would make an exit of it.
  std::signal(SIGSEGV, SIG_DFL);
  std::raise(SIGSEGV);
}

TEST(DISABLED_RunnerFixture, MayHang) {
  if (!Asked("hang")) return;
  if (const char* file = std::getenv("NAYVO_RUNNER_FIXTURE_PID")) std::ofstream(file) << getpid() << "\n";
  std::this_thread::sleep_for(kLongest);
}

TEST(DISABLED_RunnerFixture, MayLeaveSomethingBehind) {
  if (Asked("leave")) EXPECT_EQ(std::system("sleep 100 2>/dev/null &"), 0);
  // Another program where the binary was, as a rebuild during the run leaves it.
  if (const char* binary = std::getenv("NAYVO_RUNNER_FIXTURE_BINARY"); binary && Asked("replace")) {
    const std::string other = std::string(binary) + ".new";
    std::filesystem::copy_file("/bin/false", other, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(other, binary);
  }
}

TEST(DISABLED_RunnerFixture, MayPrintOrRead) {
  if (Asked("print")) {
    std::puts("said on standard output");
    std::fputs("said on standard error\n", stderr);
  }
  if (Asked("noend")) std::printf("no end");
  if (Asked("input")) std::printf("read %s\n", std::getchar() == EOF ? "nothing" : "something");
  if (Asked("slow")) std::this_thread::sleep_for(std::chrono::seconds(1));
}

class DISABLED_RunnerFixtureTeardown : public testing::Test {
 protected:
  static void TearDownTestSuite() {
    if (Asked("note")) std::puts("Note: said after the result\n");
    if (!Asked("teardown")) return;
    std::puts("a line after the result");
    ADD_FAILURE() << "the suite's teardown failed";
  }
};

TEST_F(DISABLED_RunnerFixtureTeardown, Passes) {}

template <class T>
class DISABLED_RunnerFixtureTyped : public testing::Test {};
using TwoTypes = testing::Types<int, char>;
TYPED_TEST_SUITE(DISABLED_RunnerFixtureTyped, TwoTypes);
TYPED_TEST(DISABLED_RunnerFixtureTyped, Runs) {
  if (Asked("typed")) ADD_FAILURE() << "asked to fail";
}

constexpr int kFixtureTests = 9;

/// The variables of this run that would reach the fixture's, as "env" options that take them out: the framework's,
/// and the runner's own.
std::string WithoutThisRunsVariables() {
  std::string options;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    const std::string_view name = text.substr(0, text.find('='));
    if (name.starts_with("GTEST_") || name.starts_with("NAYVO_") || name == "XML_OUTPUT_FILE")
      options += fmt::format(" -u {}", name);
  }
  return options;
}

/// This process's image, which a rebuild during the run does not change, as the runner's parent is run from it.
const std::string& Binary() {
  static const std::string binary = fmt::format("/proc/{}/exe", getpid());
  return binary;
}

enum class Input { Plain, Terminal };

/// Runs the fixture through a binary as a maintainer would, with variables before it and flags after it, and gives
/// all it printed and its status. In a terminal, nothing is typed.
std::string RunTheFixture(const std::string& variables, const std::string& flags = "", Input input = Input::Plain,
                          const std::string& binary = Binary()) {
  const std::string command =
      fmt::format("env{} {} {} --gtest_also_run_disabled_tests --gtest_filter='DISABLED_RunnerFixture*' {}",
                  WithoutThisRunsVariables(), variables, binary, flags);
  std::string output = OutputOf(fmt::format("timeout -k 5 {} {} 2>&1; echo status $?", kLongest.count(),
                                            input == Input::Plain ? command
                                                                  : fmt::format("script -qec \"{}\" /dev/null "
                                                                                "</dev/null",
                                                                                command)));
  std::erase(output, '\r');
  return output;
}

std::vector<std::string> TestsRun(const std::string& output) {
  static const std::regex run(R"(\[ RUN      \] (\S+))");
  std::vector<std::string> names;
  for (auto match = std::sregex_iterator(output.begin(), output.end(), run); match != std::sregex_iterator(); ++match)
    names.push_back((*match)[1]);
  return names;
}

TEST(OwnProcesses, RunTheSelectionAsAPlainBinaryWould) {
  struct Case {
    const char* what;
    std::string variables, flags;
    std::vector<std::string> shows, hides;
    int status;
    Input input = Input::Plain;
  };
  // The framework connects at its start, and aborts where nothing listens.
  SilentServer listener;
  const std::string passed = fmt::format("[  PASSED  ] {} tests.\n", kFixtureTests);
  const std::string allButOne = fmt::format("[  PASSED  ] {} tests.\n", kFixtureTests - 1);
  const Case cases[] = {
      {"disabled tests, alone and typed", "", "", {passed, "DISABLED_RunnerFixtureTyped/1.Runs"}, {"FAILED"}, 0},
      {"shuffled", "", "--gtest_shuffle", {passed, "Randomizing tests' orders"}, {"FAILED"}, 0},
      {"a variable that repeats",
       "GTEST_REPEAT=2",
       "",
       {"(iteration 1)", "(iteration 2)", passed + "\nRepeating"},
       {"(iteration 3)"},
       0},
      {"brief", "GTEST_BRIEF=1", "", {passed}, {"[ RUN", "Running"}, 0},
      {"brief, with what the tests print",
       "GTEST_BRIEF=1 NAYVO_RUNNER_FIXTURE=print,fail",
       "",
       {"said on standard output\n", "said on standard error\n", "asked to fail",
        "[  FAILED  ] DISABLED_RunnerFixture.MayCrashOrFail ("},
       {"[ RUN", "[       OK ]"},
       1},
      {"a variable that this build of the framework ignores",
       "GTEST_INSTALL_FAILURE_SIGNAL_HANDLER=1",
       "",
       {passed},
       {"FAILED"},
       0},
      {"printing without an end of line",
       "NAYVO_RUNNER_FIXTURE=noend",
       "",
       {passed, "no end[       OK ] DISABLED_RunnerFixture.MayPrintOrRead ("},
       {},
       0},
      {"a note and an empty line after the result",
       "NAYVO_RUNNER_FIXTURE=note",
       "",
       {passed, "[       OK ] DISABLED_RunnerFixtureTeardown.Passes (", "ms)\nNote: said after the result\n\n[ RUN"},
       {},
       0},
      {"reading the input in a terminal",
       "NAYVO_RUNNER_FIXTURE=input NAYVO_TEST_TIMEOUT=10",
       "--gtest_color=no",
       {passed, "read nothing\n"},
       {},
       0,
       Input::Terminal},
      {"a variable for the tests",
       "GTEST_PRINT_TIME=0",
       "",
       {"[       OK ] DISABLED_RunnerFixture.MayCrashOrFail\n"},
       {},
       0},
      {"a flag for the tests",
       "NAYVO_RUNNER_FIXTURE=fail",
       "--gtest_throw_on_failure",
       {allButOne, "asked to fail", "GoogleTestFailureException"},
       {},
       1},
      {"a test that quotes the framework",
       "NAYVO_RUNNER_FIXTURE=quote,fail",
       "",
       {"AnotherTest.Runs\n", "asked to fail", "[  FAILED  ] DISABLED_RunnerFixture.MayCrashOrFail ("},
       {"after the test"},
       1},
      {"a crash",
       "NAYVO_RUNNER_FIXTURE=crash",
       "",
       {allButOne, "[  FAILED  ] DISABLED_RunnerFixture.MayCrashOrFail (its process ended on signal 11, SIGSEGV)"},
       {},
       1},
      {"a hang under a short limit",
       "NAYVO_RUNNER_FIXTURE=hang NAYVO_TEST_TIMEOUT=1",
       "",
       {allButOne, "MayHang (it ran past its limit of 1 s, set by NAYVO_TEST_TIMEOUT, and its process group"},
       {},
       1},
      {"a long limit", "NAYVO_RUNNER_FIXTURE=slow NAYVO_TEST_TIMEOUT=4294968", "", {passed}, {"limit"}, 0},
      {"a limit past the bound",
       "NAYVO_TEST_TIMEOUT=2147483648",
       "",
       {"NAYVO_TEST_TIMEOUT must be a whole number of seconds from 1 to 2147483647\n"},
       {"[ RUN"},
       2},
      {"a line after a result",
       "NAYVO_RUNNER_FIXTURE=teardown",
       "",
       {"[       OK ] DISABLED_RunnerFixtureTeardown.Passes", "a line after the result\n",
        "the suite's teardown failed", "Passes (its process ended with status 1 after the test)"},
       {},
       1},
      {"a process left holding the output", "NAYVO_RUNNER_FIXTURE=leave", "", {passed}, {}, 0},
      {"a report", "", "--gtest_output=xml:report.xml", {"ctest --output-junit"}, {"[ RUN"}, 2},
      {"a stream of results",
       "",
       "--gtest_stream_result_to=" + listener.Url().substr(std::string_view("http://").size()),
       {"are not streamed here"},
       {"[ RUN"},
       2},
  };
  for (const Case& each : cases) {
    const std::string output = RunTheFixture(each.variables, each.flags, each.input);
    for (const std::string& shown : each.shows) EXPECT_THAT(output, HasSubstr(shown)) << each.what << "\n" << output;
    for (const std::string& hidden : each.hides) EXPECT_THAT(output, Not(HasSubstr(hidden))) << each.what;
    EXPECT_THAT(output, testing::EndsWith(fmt::format("status {}\n", each.status))) << each.what;
  }
}

TEST(OwnProcesses, ShardsSplitTheRunAndEachPassesSeedGivesItsOrder) {
  const TemporaryFolder folder;
  std::multiset<std::string> sharded;
  for (const int shard : {0, 1}) {
    const std::string status = folder / fmt::format("shard{}", shard);
    const std::string output = RunTheFixture(
        fmt::format("GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX={} GTEST_SHARD_STATUS_FILE={}", shard, status));
    EXPECT_THAT(output, testing::EndsWith("status 0\n")) << output;
    EXPECT_TRUE(std::filesystem::exists(status));
    for (const std::string& name : TestsRun(output)) sharded.insert(name);
  }
  const std::vector<std::string> all = TestsRun(RunTheFixture(""));
  EXPECT_EQ(sharded, std::multiset<std::string>(all.begin(), all.end())) << "each test once, in one shard or the other";

  const std::vector<std::string> twoPasses =
      TestsRun(RunTheFixture("", "--gtest_shuffle --gtest_repeat=2 --gtest_random_seed=5"));
  ASSERT_EQ(twoPasses.size(), 2u * kFixtureTests);
  const std::vector<std::string> second(twoPasses.begin() + kFixtureTests, twoPasses.end());
  EXPECT_EQ(second, TestsRun(RunTheFixture("", "--gtest_shuffle --gtest_random_seed=6")));
  EXPECT_NE(second, all);
}

/// The lines of a run without those that the runner says otherwise than the framework in one process: the frame of
/// the run and of its suites, and the times.
std::vector<std::string> WithoutTheFrame(const std::string& output) {
  static const std::regex time(R"( \(\d+ ms( total)?\))");
  std::vector<std::string> lines;
  std::istringstream text(output);
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line.starts_with("[==========]") || line.starts_with("[----------]")) continue;
    lines.push_back(std::regex_replace(line, time, ""));
  }
  return lines;
}

TEST(OwnProcesses, ShowWhatTheFrameworkShowsInOneProcess) {
  // Without the two tests that find what the other left, which pass only in processes of their own.
  const std::string filter = " --gtest_filter='DISABLED_RunnerFixture*:-*Mark*'";
  const struct {
    std::string variables, flags;
  } runs[] = {
      {"", "--gtest_shuffle --gtest_random_seed=5 --gtest_repeat=2"},
      {"GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=1", "--gtest_shuffle --gtest_random_seed=77"},
      {"NAYVO_RUNNER_FIXTURE=fail", "--gtest_fail_fast --gtest_repeat=2"},
      {"NAYVO_RUNNER_FIXTURE=typed", ""},
      {"NAYVO_RUNNER_FIXTURE=fail GTEST_BRIEF=1", "--gtest_fail_fast --gtest_shuffle --gtest_random_seed=3"},
  };
  for (const auto& [variables, flags] : runs) {
    const std::string apart = RunTheFixture(variables, flags + filter);
    const std::string together = RunTheFixture("NAYVO_TESTS_IN_ONE_PROCESS=1 " + variables, flags + filter);
    EXPECT_EQ(WithoutTheFrame(apart), WithoutTheFrame(together)) << variables << " " << flags << "\n" << apart;
  }
}

TEST(OwnProcesses, ARebuildDuringTheRunChangesNothingThatRuns) {
  const TemporaryFolder folder;
  const std::string copy = folder / "nayvo_tests";
  std::filesystem::copy_file(Binary(), copy);
  const std::string output =
      RunTheFixture(fmt::format("NAYVO_RUNNER_FIXTURE=replace NAYVO_RUNNER_FIXTURE_BINARY={}", copy),
                    "--gtest_repeat=2", Input::Plain, copy);
  EXPECT_THAT(output, HasSubstr("(iteration 2)"));
  EXPECT_THAT(output, testing::EndsWith("status 0\n")) << output;
}

/// Whether a process has ended; a child of a process that has gone may wait a moment to be reaped.
bool Ended(pid_t id) {
  std::ifstream stat(fmt::format("/proc/{}/stat", id));
  std::string pid, name, state;
  return !(stat >> pid >> name >> state) || state == "Z";
}

TEST(OwnProcesses, AStoppedRunEndsItsRunningTestFirst) {
  const TemporaryFolder folder;
  const std::string pidFile = folder / "pid";
  for (const int signal : {SIGINT, SIGTERM}) {
    std::filesystem::remove(pidFile);
    Process run(
        fmt::format("env{} NAYVO_RUNNER_FIXTURE=hang NAYVO_RUNNER_FIXTURE_PID={} {} "
                    "--gtest_also_run_disabled_tests --gtest_filter='DISABLED_RunnerFixture.May*' >/dev/null",
                    WithoutThisRunsVariables(), pidFile, Binary()));
    pid_t test = 0;
    for (int tries = 0; tries < 1000 && !(std::ifstream(pidFile) >> test); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(test, 0) << "the hanging test never started";
    const int status = run.Stop(signal);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
    bool ended = false;
    for (int tries = 0; tries < 500 && !(ended = Ended(test)); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ended) << "signal " << signal;
  }
}

}  // namespace
}  // namespace nayvo::test
