/*
 * Tests the runner that gives each test a process of its own, by running this same binary again on
 * a fixture of disabled suites and reading what it prints. The words in NAYVO_RUNNER_FIXTURE
 * choose what the fixture does wrong. RunTheFixture builds the command in a cleaned environment,
 * and Check holds the output and status against tables of cases. Further tests compare the runner
 * with the framework in one process, split a run into shards, replace the binary during a run and
 * send signals to it.
 */
#include "support/own_processes.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/temporary_folder.h"
#include "support/other_process.h"
#include "support/shell_command.h"
#include "support/test_record.h"
#include "support/test_selection.h"
#include "support/web_server.h"

// The null-ended list of this process's variables, which WithoutThisRunsVariables walks.
extern char** environ;

namespace nayvo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The disabled suites are the fixture of the tests below, which run them through the binary. Each test of it passes
// unless the variable names, among its words, what it should do wrong.
bool Asked(std::string_view misdeed) {
  // An unset variable reads as an empty list, so nothing is asked. A word must match whole:
  // "hardnofile" does not ask for "nofile" as well.
  const char* asked = std::getenv("NAYVO_RUNNER_FIXTURE");
  for (std::string_view words = asked ? asked : ""; !words.empty();) {
    // The last word has no comma, so it ends where the text does. In "fail,typed" the first turn
    // compares "fail" and drops 5 characters with the comma; the second compares "typed" and drops
    // the 5 that are left, which ends the loop.
    const size_t comma = std::min(words.find(','), words.size());
    if (words.substr(0, comma) == misdeed) return true;
    // remove_prefix must not be given more than the size, and no comma follows the last word.
    words.remove_prefix(std::min(comma + 1, words.size()));
  }
  return false;
}

// What a test leaves behind in its process.
int marks = 0;
// Serves twice: as the sleep of the test that hangs, and as the time that a whole run of the
// fixture may take. A case in a table that asks for a hang therefore sets a shorter
// NAYVO_TEST_TIMEOUT.
constexpr auto kLongest = std::chrono::seconds(60);

// Passes only while marks is 0. In one process the first of this pair leaves 1 and the second
// fails, so the runs in one process filter both out with "-*Mark*".
TEST(DISABLED_RunnerFixture, FindsNoMarkAndLeavesOne) { EXPECT_EQ(marks++, 0); }
TEST(DISABLED_RunnerFixture, AlsoFindsNoMarkAndLeavesOne) { EXPECT_EQ(marks++, 0); }

TEST(DISABLED_RunnerFixture, MayCrashOrFail) {
  if (Asked("fail")) ADD_FAILURE() << "asked to fail";
  // Lines shaped like the framework's own. A runner that took its verdicts from the output would
  // see another test here, one that never ended.
  if (Asked("quote")) std::puts("[       OK ] AnotherTest.Passed (0 ms)\n[ RUN      ] AnotherTest.Runs");
  if (!Asked("crash")) return;
  // The sanitizers' handler would make an exit of it.
  std::signal(SIGSEGV, SIG_DFL);
  // With the default action the process ends on signal 11 itself, which the runner can name; an
  // exit would show only as a status.
  std::raise(SIGSEGV);
}

TEST(DISABLED_RunnerFixture, MayHang) {
  if (!Asked("hang")) return;
  // The temporary stream is closed at the end of this statement, so the id is in the file before
  // the sleep begins and the signal test can read it while this one hangs.
  if (const char* file = std::getenv("NAYVO_RUNNER_FIXTURE_PID")) std::ofstream(file) << getpid() << "\n";
  std::this_thread::sleep_for(kLongest);
}

/// Leaves no room for another open file under the soft limit, and with `hard` none under the hard limit either.
void LowerTheLimitOfFiles(bool hard) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // Set back as the statics are ended, after the record is written, for the sanitizers' leak check at the exit.
  static const struct SetBack {
    rlimit limit;
    ~SetBack() { setrlimit(RLIMIT_NOFILE, &limit); }
  } setBack{limit};
  // The limit bounds the numbers that new files may get, so 3 leaves only 0, 1 and 2, the standard
  // streams. Files that are already open stay usable.
  limit.rlim_cur = 3;
  // A process may raise its soft limit again up to the hard one, but needs privilege to raise the
  // hard one. So this cut lasts for a plain user, and its case expects a process that leaves no
  // record.
  if (hard) limit.rlim_max = 3;
  setrlimit(RLIMIT_NOFILE, &limit);
}

/// Counts an error as it is ended, among the statics, when asked.
struct CountsAsItEnds {
  // The word that turns the report on. It is also put in the message, where it tells the global
  // instance, "ended", from the one inside a test, "localended".
  const char* misdeed;
  ~CountsAsItEnds() {
    if (Asked(misdeed)) Errors::Report(fmt::format("counted as a static was ended ({})", misdeed));
  }
};

TEST(DISABLED_RunnerFixture, MayLeaveSomethingBehind) {
  // The shell puts sleep in the background and returns 0 at once, while sleep keeps the test's
  // standard output open. A runner that read until that output closed would wait 100 s, past the
  // 60 s that the fixture's run is given.
  if (Asked("leave")) EXPECT_EQ(std::system("sleep 100 2>/dev/null &"), 0);
  // Another program where the binary was, as a rebuild during the run leaves it.
  if (const char* binary = std::getenv("NAYVO_RUNNER_FIXTURE_BINARY"); binary && Asked("replace")) {
    // The copy is made beside the binary and then renamed over it, since Linux refuses writes to
    // the file of a running program. Processes already running keep their old image, while one
    // started from this path afterwards would be /bin/false and exit with 1.
    const std::string other = std::string(binary) + ".new";
    std::filesystem::copy_file("/bin/false", other, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(other, binary);
  }
  if (Asked("close")) {
    // Spares the standard streams, 0 to 2. Closing a number that is not open only gives an error,
    // which is ignored.
    for (int file = 3; file < 1024; ++file) close(file);
  }
  if (Asked("nofile") || Asked("hardnofile")) LowerTheLimitOfFiles(Asked("hardnofile"));
  if (Asked("localended")) {
    // Made while the test runs, and so ended before the statics that were made ahead of main:
    // statics end in the reverse order of their making.
    static const CountsAsItEnds local{"localended"};
  }
}

TEST(DISABLED_RunnerFixture, MayPrintOrRead) {
  if (Asked("print")) {
    std::puts("said on standard output");
    std::fputs("said on standard error\n", stderr);
  }
  // Without an end of line the framework's result follows on the same line, and its case expects
  // just that: "no end[       OK ]".
  if (Asked("noend")) std::printf("no end");
  // The input must be at its end here even when the run has a terminal. A test that waited for a
  // key would run into the 10 s limit of its case.
  if (Asked("input")) std::printf("read %s\n", std::getchar() == EOF ? "nothing" : "something");
  // For the case with a limit of 4294968 s. That is 4294968000 ms, which in 32 bits would wrap
  // round to 704 ms, and a test of 1 s would then be stopped.
  if (Asked("slow")) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// Properties that the framework's report mixes into a test's result.
TEST(DISABLED_RunnerFixture, MayRecordProperties) {
  // The first two bear names of fields in the framework's own report, and the third holds quotes
  // that a report has to escape. The test passes all the same, and its verdict must not follow
  // them.
  if (Asked("properties")) {
    RecordProperty("result", "SKIPPED");
    RecordProperty("failures", 1);
    RecordProperty("said \"so\"", 1);
  }
  if (!Asked("result")) return;
  // The property says one thing and the test's true result another: the case for it expects a
  // skip.
  RecordProperty("result", "COMPLETED");
  GTEST_SKIP() << "skipped after a property";
}

// What fails in these two functions belongs to the suite and to no test. After a failed set-up the
// framework skips the suite's test; after a failed tear-down the test has already passed. The run
// fails either way.
class DISABLED_RunnerFixtureSuite : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Asked("setup")) ADD_FAILURE() << "the suite's set-up failed";
  }
  static void TearDownTestSuite() {
    // puts adds an end of line of its own, so an empty line follows the note.
    if (Asked("note")) std::puts("Note: said after the result\n");
    // Fails nothing by itself. The listener in main takes the counted errors at the suite's end
    // and makes a failure of the suite from them.
    if (Asked("error")) Errors::Report("counted in the tear-down");
    if (!Asked("teardown")) return;
    std::puts("a line after the result");
    ADD_FAILURE() << "the suite's teardown failed";
  }
};

TEST_F(DISABLED_RunnerFixtureSuite, Passes) {}

// Set up in each process that runs tests, before the first suite. After a skip or a fatal failure
// here the framework runs no test's body, and the runner has to tell that from a pass.
class MaySkipOrFail : public testing::Environment {
  void SetUp() override {
    if (Asked("envskip")) GTEST_SKIP() << "the environment skipped";
    if (Asked("envfail")) FAIL() << "the environment failed";
  }
};
// The framework takes the object over and deletes it. It has to be added before RUN_ALL_TESTS, and
// as the value of a static it is there before main starts.
const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new MaySkipOrFail);

template <class T>
class DISABLED_RunnerFixtureTyped : public testing::Test {};
using TwoTypes = testing::Types<int, char>;
// Makes two tests, DISABLED_RunnerFixtureTyped/0.Runs for int and
// DISABLED_RunnerFixtureTyped/1.Runs for char.
TYPED_TEST_SUITE(DISABLED_RunnerFixtureTyped, TwoTypes);
TYPED_TEST(DISABLED_RunnerFixtureTyped, Runs) {
  if (Asked("typed")) ADD_FAILURE() << "asked to fail";
}

// Names that a filter cannot give alone: ones that hold characters of its own, and one that two tests share.
template <class T>
class DISABLED_RunnerFixtureNamed : public testing::Test {};
struct OddNames {
  template <class T>
  static std::string GetName(int index) {
    // In a filter a dash begins the patterns to leave out and a colon parts two patterns, so a
    // filter made of either name would select something else.
    return index == 0 ? "with-dash" : "with:colon";
  }
};
TYPED_TEST_SUITE(DISABLED_RunnerFixtureNamed, TwoTypes, OddNames);
TYPED_TEST(DISABLED_RunnerFixtureNamed, Runs) {}

class Twin : public testing::Test {
  // Both twins use the same marks, so the second would fail if one process ran the two. They pass
  // only when each is picked out alone, though they share a name.
  void TestBody() override { EXPECT_EQ(marks++, 0); }
};
// The value is of no use: the static is here for its initialiser, which registers the tests before
// main lists or runs any.
const bool twins = [] {
  for (int twin = 0; twin < 2; ++twin) {
    // The two nulls stand for no type parameter and no value parameter. The lambda names its
    // return type because the framework takes the fixture's class from it, and the tests of one
    // suite must share that class.
    testing::RegisterTest("DISABLED_RunnerFixtureTwins", "FindsNoMark", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> Twin* { return new Twin; });
  }
  return true;
}();

// Names past ASCII, which the framework's report of a listing writes otherwise: in UTF-8, and a raw byte.
class MayFail : public testing::Test {
  void TestBody() override {
    if (Asked("names")) ADD_FAILURE() << "asked to fail";
  }
};
const bool pastAscii = [] {
  // The second name is the byte E9, a "t" and E9 again, which is not valid UTF-8. The "t" is no
  // hex digit, so it ends the escape before it.
  for (const char* name : {"Café", "\xE9t\xE9"}) {
    testing::RegisterTest("DISABLED_RunnerFixtureNames", name, nullptr, nullptr, __FILE__, __LINE__,
                          []() -> MayFail* { return new MayFail; });
  }
  return true;
}();

// A fault in a static's destructor at the exit.
struct CrashesAtExit {
  ~CrashesAtExit() {
    // Comes after main has returned or exit was called, and replaces the status with an end on
    // SIGABRT. The refusal's case still expects status 2, so a refusal must not pass through here.
    if (Asked("exitcrash")) std::abort();
  }
} crashesAtExit;

// Errors counted as the statics are made, and as they are ended.
const bool countsAsMade = [] {
  // Runs ahead of main in each process of the binary, the one that lists the tests included. Each
  // test's process therefore counts it anew, and all 16 tests fail.
  if (Asked("made")) Errors::Report("counted as the statics were made");
  return true;
}();
// Reports after the framework has summed up. With a process for each test the runner can still
// fail the test; in a single process the summary stands and only the status turns to 1.
const CountsAsItEnds countsAsItEnds{"ended"};

// Must be kept in step with the fixture, as the expected summaries are made from it: 7 in
// DISABLED_RunnerFixture, 1 in the suite with a set-up, and 2 each of the typed, the oddly named,
// the twins and those past ASCII, so 7 + 1 + 8 = 16.
constexpr int kFixtureTests = 16;

/// The variables of this run that would reach the fixture's, as "env" options that take them out: the framework's,
/// and the runner's own.
std::string WithoutThisRunsVariables() {
  std::string options;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    const std::string_view name = text.substr(0, text.find('='));
    // Else a shard setting or a one-process setting of this run would change what the fixture
    // does. GTEST_COLOR=yes, for one, gives " -u GTEST_COLOR". A case's own variables stand after
    // these options in the command, so they are set all the same.
    if (name.starts_with("GTEST_") || name.starts_with("NAYVO_") || name == "XML_OUTPUT_FILE")
      options += fmt::format(" -u {}", name);
  }
  return options;
}

/// This process's image, which a rebuild during the run does not change, as the runner's parent is run from it.
const std::string& Binary() {
  // Holds this process's number, since "/proc/self/exe" would name whichever program looks it up,
  // which in the fixture's command is env.
  static const std::string binary = fmt::format("/proc/{}/exe", getpid());
  return binary;
}

// Terminal runs the command under script, which gives it a terminal of its own, as the cases on
// colour and on reading the input need.
enum class Input { Plain, Terminal };

/// Runs the fixture through a binary as a maintainer would, with variables before it and flags after it, and gives
/// all it printed and its status. In a terminal, nothing is typed.
std::string RunTheFixture(const std::string& variables, const std::string& flags = "", Input input = Input::Plain,
                          const std::string& binary = Binary()) {
  // The flags come last, so a case's own --gtest_filter wins over the one written here.
  const std::string command =
      fmt::format("env{} {} {} --gtest_also_run_disabled_tests --gtest_filter='DISABLED_RunnerFixture*' {}",
                  WithoutThisRunsVariables(), variables, binary, flags);
  // timeout stops a run after 60 s and kills it 5 s later if it has not ended. The echo puts the
  // status on the last line, where Check looks for it; under script, -e hands the command's status
  // on. There the command stands in double quotes, so a case for a terminal must hold none itself.
  std::string output = OutputOf(fmt::format("timeout -k 5 {} {} 2>&1; echo status $?", kLongest.count(),
                                            input == Input::Plain ? command
                                                                  : fmt::format("script -qec \"{}\" /dev/null "
                                                                                "</dev/null",
                                                                                command)));
  // A terminal ends its lines with a carriage return as well, and the expected texts hold only the
  // line feed.
  std::erase(output, '\r');
  return output;
}

// The full names of the tests in the order they started, one for each start, so a repeated run
// gives a name once for each pass. It reads the framework's lines, and would also count such a
// line that a test prints itself.
std::vector<std::string> TestsRun(const std::string& output) {
  static const std::regex run(R"(\[ RUN      \] (\S+))");
  std::vector<std::string> names;
  for (auto match = std::sregex_iterator(output.begin(), output.end(), run); match != std::sregex_iterator(); ++match)
    names.push_back((*match)[1]);
  return names;
}

/// A run of the fixture, what its output shows and hides, and its status.
struct Case {
  const char* what;
  std::string variables, flags;
  // Each text is looked for by itself, anywhere in the output, so their order here is not checked.
  std::vector<std::string> shows, hides;
  int status;
  Input input = Input::Plain;
};

// The array is taken by reference so that its size is deduced, and a table can grow with no count
// to keep. A failed expectation does not end the loop, so the cases after it still run.
template <size_t kCount>
void Check(const Case (&cases)[kCount]) {
  for (const Case& each : cases) {
    const std::string output = RunTheFixture(each.variables, each.flags, each.input);
    for (const std::string& shown : each.shows) EXPECT_THAT(output, HasSubstr(shown)) << each.what << "\n" << output;
    for (const std::string& hidden : each.hides) EXPECT_THAT(output, Not(HasSubstr(hidden))) << each.what;
    EXPECT_THAT(output, testing::EndsWith(fmt::format("status {}\n", each.status))) << each.what;
  }
}

const std::string passed = fmt::format("[  PASSED  ] {} tests.\n", kFixtureTests);
// For a case in which one test of the 16 fails or is skipped: 15.
const std::string allButOne = fmt::format("[  PASSED  ] {} tests.\n", kFixtureTests - 1);
// The framework counts a suite that failed outside its tests apart from the failed tests, so this
// can stand in one output with a summary in which every test passed.
const std::string failedSuite =
    "[  FAILED  ] DISABLED_RunnerFixtureSuite: SetUpTestSuite or TearDownTestSuite\n\n 1 FAILED TEST SUITE\n";

// Covers what the parent does with flags and variables, what it hands on to the tests, and what it
// refuses. In this table a refusal ends with status 2 and a bad shard setting with 1, both before
// any test starts, so these cases hide "[ RUN".
TEST(OwnProcesses, RunTheSelectionAsAPlainBinaryWould) {
  // The framework connects at its start, and aborts where nothing listens.
  SilentServer listener;
  // The limit of 2147483648 is one past the largest int and so is refused. The shard total " 2" is
  // read as 2 but printed as it was given, which is why its case expects two blanks in "of  2".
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
       {passed, "[       OK ] DISABLED_RunnerFixtureSuite.Passes (", "ms)\nNote: said after the result\n\n[ RUN"},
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
      {"a process left holding the output", "NAYVO_RUNNER_FIXTURE=leave", "", {passed}, {}, 0},
      {"a report", "", "--gtest_output=xml:report.xml", {"ctest --output-junit"}, {"[ RUN"}, 2},
      {"a stream of results",
       "",
       "--gtest_stream_result_to=" + listener.Url().substr(std::string_view("http://").size()),
       {"are not streamed here"},
       {"[ RUN"},
       2},
      {"a refusal past a static that crashes at the exit",
       "NAYVO_RUNNER_FIXTURE=exitcrash NAYVO_TEST_TIMEOUT=0",
       "",
       {"NAYVO_TEST_TIMEOUT must be"},
       {"[ RUN"},
       2},
      {"an empty shard index, read as 0",
       "GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=",
       "",
       {"Note: This is test shard 1 of 2.\n"},
       {"FAILED"},
       0},
      {"shard numbers with a blank and a sign",
       "GTEST_TOTAL_SHARDS=' 2' GTEST_SHARD_INDEX=+1",
       "",
       {"Note: This is test shard 2 of  2.\n"},
       {"FAILED"},
       0},
      {"a shard index that is no number",
       "GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=x",
       "",
       {"WARNING: The value of environment variable GTEST_SHARD_INDEX is expected to be a 32-bit integer, but "
        "actually has value \"x\".\n"},
       {"[ RUN"},
       1},
      {"a shard index past the total",
       "GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=2",
       "",
       {"Invalid environment variables: we require 0 <= GTEST_SHARD_INDEX < GTEST_TOTAL_SHARDS, but you have "
        "GTEST_SHARD_INDEX=2, GTEST_TOTAL_SHARDS=2.\n"},
       {"[ RUN"},
       1},
      {"colour asked for in capitals", "", "--gtest_color=YES", {"\033[0;32m[  PASSED  ] \033[m"}, {}, 0},
      {"colour on a terminal that the framework colours",
       "TERM=xterm",
       "--gtest_color=auto",
       {"\033[0;32m[       OK ] \033[m", "\033[0;32m[  PASSED  ] \033[m"},
       {},
       0,
       Input::Terminal},
      {"no colour on a terminal that it does not",
       "TERM=xterm-kitty",
       "--gtest_color=auto",
       {passed},
       {"\033["},
       0,
       Input::Terminal},
  };
  Check(cases);
}

// Several misdeeds are run three ways: through the runner, as the single test that ctest would
// start, and in one process. The expected text may differ between them, but a counted error gives
// status 1 in each.
TEST(OwnProcesses, TakeEachVerdictFromTheFrameworksResult) {
  // The counts follow from the fixture. With "names" both tests past ASCII fail, so 14 pass. With
  // "setup" the suite's one test is skipped, so 15 pass, no test fails, and the failed suite alone
  // makes the status 1.
  const Case cases[] = {
      {"names that a filter cannot give alone, and a name that two tests share",
       "",
       "",
       {passed, "[       OK ] DISABLED_RunnerFixtureNamed/with-dash.Runs (",
        "[       OK ] DISABLED_RunnerFixtureNamed/with:colon.Runs (",
        "[       OK ] DISABLED_RunnerFixtureTwins.FindsNoMark ("},
       {"FAILED"},
       0},
      {"a property named result, with a skip",
       "NAYVO_RUNNER_FIXTURE=result",
       "",
       {allButOne, "[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] DISABLED_RunnerFixture.MayRecordProperties\n"},
       {"FAILED"},
       0},
      {"properties named as the report's fields, and one with a quote",
       "NAYVO_RUNNER_FIXTURE=properties",
       "",
       {passed},
       {"FAILED", "SKIPPED"},
       0},
      {"a test that closes its files", "NAYVO_RUNNER_FIXTURE=close", "", {passed}, {"FAILED"}, 0},
      {"a test that lowers its soft limit of open files", "NAYVO_RUNNER_FIXTURE=nofile", "", {passed}, {"FAILED"}, 0},
      {"a test that lowers its hard limit of open files too",
       "NAYVO_RUNNER_FIXTURE=hardnofile",
       "",
       {allButOne, "[  FAILED  ] DISABLED_RunnerFixture.MayLeaveSomethingBehind (its process ended with status ",
        " and no record of the test)\n"},
       {},
       1},
      {"names past ASCII that fail when asked",
       "NAYVO_RUNNER_FIXTURE=names",
       "",
       {fmt::format("[  PASSED  ] {} tests.\n", kFixtureTests - 2),
        "[  FAILED  ] 2 tests, listed below:\n[  FAILED  ] DISABLED_RunnerFixtureNames.Café\n"
        "[  FAILED  ] DISABLED_RunnerFixtureNames.\xE9t\xE9\n"},
       {},
       1},
      {"names past ASCII, selected alone",
       "",
       "--gtest_filter='DISABLED_RunnerFixtureNames.*'",
       {"[       OK ] DISABLED_RunnerFixtureNames.Café (", "[       OK ] DISABLED_RunnerFixtureNames.\xE9t\xE9 (",
        "[  PASSED  ] 2 tests.\n"},
       {"FAILED"},
       0},
      {"a suite's set-up that fails",
       "NAYVO_RUNNER_FIXTURE=setup",
       "",
       {allButOne, "the suite's set-up failed", "[  SKIPPED ] DISABLED_RunnerFixtureSuite.Passes (",
        "[  FAILED  ] 0 tests, listed below:\n\n 0 FAILED TESTS\n" + failedSuite},
       {},
       1},
      {"a suite's tear-down that fails, with a line after the result",
       "NAYVO_RUNNER_FIXTURE=teardown",
       "",
       {passed, "[       OK ] DISABLED_RunnerFixtureSuite.Passes", "a line after the result\n",
        "the suite's teardown failed", failedSuite},
       {"after the test"},
       1},
      {"an error counted in a suite's tear-down",
       "NAYVO_RUNNER_FIXTURE=error",
       "",
       {passed, "Counted error in the tear-down of DISABLED_RunnerFixtureSuite: counted in the tear-down", failedSuite},
       {},
       1},
      {"an error counted in a suite's tear-down, in the one test's process that ctest starts",
       "NAYVO_RUNNER_FIXTURE=error",
       "--gtest_filter=DISABLED_RunnerFixtureSuite.Passes",
       {"Counted error in the tear-down of DISABLED_RunnerFixtureSuite: counted in the tear-down", failedSuite},
       {},
       1},
      {"an error counted in a suite's tear-down, in one process",
       "NAYVO_RUNNER_FIXTURE=error NAYVO_TESTS_IN_ONE_PROCESS=1",
       "--gtest_filter='DISABLED_RunnerFixture*:-*Mark*'",
       {"Counted error in the tear-down of DISABLED_RunnerFixtureSuite: counted in the tear-down", failedSuite},
       {},
       1},
      {"an error counted as the statics are made",
       "NAYVO_RUNNER_FIXTURE=made",
       "",
       {"[  FAILED  ] DISABLED_RunnerFixture.MayHang\n", fmt::format("[  FAILED  ] {} tests, listed", kFixtureTests),
        "Counted error before the test: counted as the statics were made\n"},
       {"could not be listed"},
       1},
      {"an error counted as the statics are made, in the one test's process that ctest starts",
       "NAYVO_RUNNER_FIXTURE=made",
       "--gtest_filter=DISABLED_RunnerFixture.MayHang",
       {"Counted error before the test: counted as the statics were made\n", "[  FAILED  ] 1 test, listed"},
       {},
       1},
      {"an error counted as the statics are made, in one process",
       "NAYVO_RUNNER_FIXTURE=made NAYVO_TESTS_IN_ONE_PROCESS=1",
       "--gtest_filter='DISABLED_RunnerFixture*:-*Mark*'",
       {"Counted error before the test: counted as the statics were made\n", "[  FAILED  ] 1 test, listed"},
       {},
       1},
      {"an error counted as the statics are made, in the listing that ctest makes",
       "NAYVO_RUNNER_FIXTURE=made",
       "--gtest_list_tests",
       {"DISABLED_RunnerFixture.\n  FindsNoMarkAndLeavesOne\n"},
       {"Counted error"},
       0},
      {"an error counted as a static is ended",
       "NAYVO_RUNNER_FIXTURE=ended",
       "",
       {"[  FAILED  ] DISABLED_RunnerFixture.MayHang (an error was counted as its program ended)\n",
        fmt::format("[  FAILED  ] {} tests, listed", kFixtureTests),
        "Counted error as the program ended: counted as a static was ended (ended)\n"},
       {},
       1},
      {"an error counted as a static is ended, in the one test's process that ctest starts",
       "NAYVO_RUNNER_FIXTURE=ended",
       "--gtest_filter=DISABLED_RunnerFixture.MayHang",
       {"[  PASSED  ] 1 test.\n", "Counted error as the program ended: counted as a static was ended (ended)\n"},
       {},
       1},
      {"an error counted as a static is ended, in one process",
       "NAYVO_RUNNER_FIXTURE=ended NAYVO_TESTS_IN_ONE_PROCESS=1",
       "--gtest_filter='DISABLED_RunnerFixture*:-*Mark*'",
       {"Counted error as the program ended: counted as a static was ended (ended)\n"},
       {"FAILED"},
       1},
      {"an error counted as the statics are ended, in the listing that ctest makes",
       "NAYVO_RUNNER_FIXTURE=ended",
       "--gtest_list_tests",
       {"DISABLED_RunnerFixture.\n  FindsNoMarkAndLeavesOne\n"},
       {"Counted error"},
       0},
      {"an error counted as a test's own static is ended",
       "NAYVO_RUNNER_FIXTURE=localended",
       "",
       {allButOne,
        "[  FAILED  ] DISABLED_RunnerFixture.MayLeaveSomethingBehind (an error was counted as its program ended)\n",
        "Counted error as the program ended: counted as a static was ended (localended)\n"},
       {},
       1},
      {"an error counted as a test's own static is ended, in the one test's process that ctest starts",
       "NAYVO_RUNNER_FIXTURE=localended",
       "--gtest_filter=DISABLED_RunnerFixture.MayLeaveSomethingBehind",
       {"[  PASSED  ] 1 test.\n", "Counted error as the program ended: counted as a static was ended (localended)\n"},
       {},
       1},
      {"an error counted as a test's own static is ended, in one process",
       "NAYVO_RUNNER_FIXTURE=localended NAYVO_TESTS_IN_ONE_PROCESS=1",
       "--gtest_filter='DISABLED_RunnerFixture*:-*Mark*'",
       {"Counted error as the program ended: counted as a static was ended (localended)\n"},
       {"FAILED"},
       1},
      {"an environment that fails",
       "NAYVO_RUNNER_FIXTURE=envfail",
       "",
       {"the environment failed", fmt::format("[  SKIPPED ] {} tests", kFixtureTests),
        "[  FAILED  ] 0 tests, listed below:"},
       {},
       1},
      // Where a plain binary counts each test as passed, though none ran.
      {"an environment that skips",
       "NAYVO_RUNNER_FIXTURE=envskip",
       "",
       {"the environment skipped", "[  PASSED  ] 0 tests.\n",
        fmt::format("[  SKIPPED ] {} tests, listed below:", kFixtureTests),
        "[  SKIPPED ] DISABLED_RunnerFixture.MayHang (it never started, as a global environment skipped the run)\n"},
       {"[ RUN", "FAILED"},
       0},
  };
  Check(cases);
}

TEST(OwnProcesses, ReadEachListedNameAsRegisteredAndRefuseOneThatIsNoTestHere) {
  const auto listing = [](const std::string& names) {
    // Wraps the names in one suite, S, so a test "a" is read as "S.a".
    return NamesInTheListing(R"({"testsuites": [{"name": "S", "testsuite": [)" + names + "]}]}");
  };
  EXPECT_EQ(listing(R"({"name": "Caf\u00C3\u00A9"}, {"name": "\u00E9t\u00E9"}, {"name": "a\u0001"})"),
            std::set<std::string>({"S.Café", "S.\xE9t\xE9", "S.a\x01"}));
  // 0100 in hex is 256, one past the largest byte. The whole listing is then given up, not just
  // this name.
  EXPECT_EQ(listing(R"({"name": "\u0100"})"), std::nullopt) << "not a character that the report writes for a byte";
  // The refusal ends its process, so it is tried in a death test's child. The first name is a real
  // test, and the message must name the second alone, with its lone byte C3 as it is.
  EXPECT_EXIT(TestSelection({"DISABLED_RunnerFixture.MayHang", "DISABLED_RunnerFixture.Caf\xC3"}),
              testing::ExitedWithCode(2),
              "^nayvo_tests: the listed test DISABLED_RunnerFixture.Caf\xC3 is none of "
              "this binary's\n$");
}

TEST(OwnProcesses, ShardsSplitTheRunAndEachPassesSeedGivesItsOrder) {
  const TemporaryFolder folder;
  // A multiset, as the twins share one name: a set would not show that one of them ran twice or
  // not at all.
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
  // Ends the test on a wrong count, as the next line steps 16 names into the list.
  ASSERT_EQ(twoPasses.size(), 2u * kFixtureTests);
  // The first pass runs with seed 5 and the runner then adds 1, so the last 16 of the 32 names
  // must be the order that seed 6 gives by itself.
  const std::vector<std::string> second(twoPasses.begin() + kFixtureTests, twoPasses.end());
  EXPECT_EQ(second, TestsRun(RunTheFixture("", "--gtest_shuffle --gtest_random_seed=6")));
  // A shuffle that changed nothing would pass the comparison above.
  EXPECT_NE(second, all);
}

/// The lines of a run without those that the runner says otherwise than the framework in one process: the frame of
/// the run and of its suites, and the times.
std::vector<std::string> WithoutTheFrame(const std::string& output) {
  // The first takes out " (12 ms)" and " (12 ms total)", the second the codes that switch colours,
  // such as "\033[0;32m".
  static const std::regex time(R"( \(\d+ ms( total)?\))"), colour("\033\\[[0-9;]*m");
  std::vector<std::string> lines;
  std::istringstream text(output);
  for (std::string line; std::getline(text, line);) {
    // The colours are taken out only to tell which lines to drop. A line that is kept goes in with
    // them, so a difference in colour still shows.
    const std::string plain = std::regex_replace(line, colour, "");
    if (plain.empty() || plain.starts_with("[==========]") || plain.starts_with("[----------]")) continue;
    lines.push_back(std::regex_replace(line, time, ""));
  }
  return lines;
}

TEST(OwnProcesses, ShowWhatTheFrameworkShowsInOneProcess) {
  // Without the two tests that find what the other left, which pass only in processes of their own.
  const std::string filter = " --gtest_filter='DISABLED_RunnerFixture*:-*Mark*'";
  // Only for misdeeds that the framework can report itself. A crash would end the run in one
  // process, where the runner goes on to the next test, and the two outputs could not agree.
  const struct {
    std::string variables, flags;
  } runs[] = {
      {"", "--gtest_shuffle --gtest_random_seed=5 --gtest_repeat=2"},
      {"GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=1", "--gtest_shuffle --gtest_random_seed=77"},
      {"NAYVO_RUNNER_FIXTURE=fail", "--gtest_fail_fast --gtest_repeat=2"},
      {"NAYVO_RUNNER_FIXTURE=typed", ""},
      {"NAYVO_RUNNER_FIXTURE=fail GTEST_BRIEF=1", "--gtest_fail_fast --gtest_shuffle --gtest_random_seed=3"},
      // The framework lists the suites as registered, and each suite's tests as they ran.
      {"NAYVO_RUNNER_FIXTURE=fail,typed", "--gtest_shuffle --gtest_random_seed=2"},
      {"NAYVO_RUNNER_FIXTURE=result,setup", "--gtest_shuffle --gtest_random_seed=1"},
      // A suite that fails outside its tests runs whole, and failing fast skips the suites after it.
      {"NAYVO_RUNNER_FIXTURE=teardown", "--gtest_fail_fast"},
      {"NAYVO_RUNNER_FIXTURE=setup", "--gtest_fail_fast"},
      {"NAYVO_RUNNER_FIXTURE=fail,setup", "--gtest_color=True"},
  };
  for (const auto& [variables, flags] : runs) {
    // This filter comes after the one that RunTheFixture gives, and so wins over it.
    const std::string apart = RunTheFixture(variables, flags + filter);
    // With this variable set, main lets the framework run the same selection itself, and its
    // output is the measure for the runner's.
    const std::string together = RunTheFixture("NAYVO_TESTS_IN_ONE_PROCESS=1 " + variables, flags + filter);
    EXPECT_EQ(WithoutTheFrame(apart), WithoutTheFrame(together)) << variables << " " << flags << "\n" << apart;
  }
}

TEST(OwnProcesses, ARebuildDuringTheRunChangesNothingThatRuns) {
  const TemporaryFolder folder;
  const std::string copy = folder / "nayvo_tests";
  // The fixture replaces the file it is told of by /bin/false, so it is given a copy and not the
  // binary of this run.
  std::filesystem::copy_file(Binary(), copy);
  // The first pass replaces the copy, and the second starts all its processes after that. Had the
  // runner started them by the copy's path, they would be /bin/false and leave no record.
  const std::string output =
      RunTheFixture(fmt::format("NAYVO_RUNNER_FIXTURE=replace NAYVO_RUNNER_FIXTURE_BINARY={}", copy),
                    "--gtest_repeat=2", Input::Plain, copy);
  EXPECT_THAT(output, HasSubstr("(iteration 2)"));
  EXPECT_THAT(output, testing::EndsWith("status 0\n")) << output;
}

/// A process's line in /proc: its state, 'T' where it is stopped and empty where it is gone or a zombie waiting to
/// be reaped (a child of a process that has gone may wait a moment), and its parent.
struct Stat {
  std::string state;
  pid_t parent = 0;
};

Stat StatOf(pid_t id) {
  std::ifstream stat(fmt::format("/proc/{}/stat", id));
  // The line begins with the id, the name in parentheses, the state and the parent's id. The first
  // two are read only to get past them.
  std::string pid, name;
  Stat read;
  // For a process that is gone there is no file, so the reads fail. A zombie still has one, with
  // the state Z, and both give the empty Stat.
  if (!(stat >> pid >> name >> read.state >> read.parent) || read.state == "Z") return {};
  return read;
}

std::string State(pid_t id) { return StatOf(id).state; }

/// Waits a moment for a process to come to a state, and tells whether it did.
bool Becomes(pid_t id, const std::function<bool(const std::string&)>& wanted) {
  // Looks once before the first wait and gives up after 500 waits of 10 ms, some 5 s.
  for (int tries = 0; tries < 500; ++tries) {
    if (wanted(State(id))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

/// Whether a process ignores a signal, from its mask in /proc.
bool Ignores(pid_t id, int signal) {
  std::ifstream status(fmt::format("/proc/{}/status", id));
  for (std::string line; std::getline(status, line);) {
    // The mask is in hex, and bit n - 1 stands for signal n: SIGINT, 2, is found by a shift of 1.
    // substr(7) drops "SigIgn:", and stoull passes over the blank after it.
    if (line.starts_with("SigIgn:")) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  }
  // Also the answer for a process that is gone, whose file has no lines to read.
  return false;
}

// Each case starts a run whose test hangs, learns that test's id from a file, sends the signal to
// the runner alone and watches both processes through /proc.
TEST(OwnProcesses, ASignalReachesTheRunningTestAsItWouldAPlainBinary) {
  const TemporaryFolder folder;
  const std::string pidFile = folder / "pid";
  const auto gone = [](const std::string& state) { return state.empty(); };
  const auto stopped = [](const std::string& state) { return state == "T"; };
  // An empty state is ruled out too, or a process that has gone would count as running. A test
  // asleep in its hang is in another state than T, and so does count.
  const auto running = [](const std::string& state) { return !state.empty() && state != "T"; };
  // What the runner and its test do on the signal: both end, both go on as they ignore it, or both
  // stop until SIGCONT.
  enum class Then { Ends, LivesOn, Pauses };
  const struct {
    int signal;
    /// A signal that the run is started with ignored, as by nohup or a shell's trap.
    int ignored;
    Then then;
  } cases[] = {
      {SIGINT, 0, Then::Ends},         {SIGTERM, 0, Then::Ends},   {SIGHUP, SIGHUP, Then::LivesOn},
      {SIGINT, SIGINT, Then::LivesOn}, {SIGTSTP, 0, Then::Pauses},
  };
  for (const auto& [signal, ignored, then] : cases) {
    SCOPED_TRACE(fmt::format("signal {}, ignored {}", signal, ignored));
    // Else the wait below could read the id that the case before left there.
    std::filesystem::remove(pidFile);
    // An ignored signal stays ignored through exec, so the trap set in this shell reaches the
    // runner. For SIGHUP the text is: trap "" HUP && .
    const std::string trap = ignored ? fmt::format("trap \"\" {} && ", sigabbrev_np(ignored)) : "";
    // The shell that Process starts, the sh named here and env each turn into the next by exec, so
    // the runner has the very id that Process signals. The "sh" after the quoted script becomes
    // $0, and the rest is "$@". The star in the filter asks for more than a single test, which is
    // what makes the binary use processes of their own.
    Process run(fmt::format("sh -c '{}exec \"$@\"' sh env{} NAYVO_RUNNER_FIXTURE=hang NAYVO_RUNNER_FIXTURE_PID={} {} "
                            "--gtest_also_run_disabled_tests --gtest_filter='DISABLED_RunnerFixture.May*' >/dev/null",
                            trap, WithoutThisRunsVariables(), pidFile, Binary()),
                Process::Group::Own);
    pid_t test = 0;
    // Reading fails, and leaves 0, until the file is there with a number in it. Gives up after
    // 1000 waits of 10 ms, some 10 s.
    for (int tries = 0; tries < 1000 && !(std::ifstream(pidFile) >> test); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Has to end the test here. With an id of 0 the parent below would be read as 0 too, and kill
    // would then send the signal to this process's own group.
    ASSERT_GT(test, 0) << "the hanging test never started";
    if (ignored) EXPECT_TRUE(Ignores(test, ignored)) << "the test's process ignores it too";
    if (then == Then::Ends) {
      const int status = run.Stop(signal);
      // The runner must end on the signal itself, as a plain binary does, and not exit with a
      // status of its own.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
      // If the signal had not reached it, the test would sleep on for up to 60 s, far past the 5 s
      // that Becomes waits.
      EXPECT_TRUE(Becomes(test, gone));
      continue;
    }
    // The runner, which the shells before it became.
    const pid_t parent = StatOf(test).parent;
    // Goes to the runner and not to its group, so where the test stops as well, it does so through
    // the runner.
    kill(parent, signal);
    if (then == Then::LivesOn) {
      // Where nothing is to happen there is no state to wait for, so a process that wrongly ends
      // gets 300 ms to do it.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      EXPECT_TRUE(running(State(parent)) && running(State(test))) << "both go on";
    } else {
      EXPECT_TRUE(Becomes(parent, stopped) && Becomes(test, stopped)) << "both stop";
      // This too is sent to the runner alone, and the test has to wake with it.
      kill(parent, SIGCONT);
      EXPECT_TRUE(Becomes(parent, running) && Becomes(test, running)) << "both go on";
    }
    // None of the cases ignores SIGTERM, so it ends a run that outlived its signal, and its
    // hanging test must go with it.
    run.Stop(SIGTERM);
    EXPECT_TRUE(Becomes(test, gone));
  }
}

}  // namespace
}  // namespace nayvo::test
