#include "support/own_processes.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>
#include <regex>

#include "support/test_process.h"
#include "support/test_selection.h"

extern char** environ;

namespace nayvo::test {
namespace {

using std::chrono::seconds;

/// ctest's own limit for a test.
constexpr seconds kDefaultLimit{300};
constexpr const char* kLimitVariable = "NAYVO_TEST_TIMEOUT";
// The framework's bounds for a seed.
constexpr unsigned kMostRandomSeed = 99999;

// The framework's variables, which it reads as the defaults of its flags. A test's process gets none of them: it gets
// these as flags, as yes-or-no flags and flags with a value, and the parent applies the rest itself.
constexpr std::string_view kYesOrNo[] = {"also_run_disabled_tests",
                                         "break_on_failure",
                                         "catch_exceptions",
                                         "death_test_use_fork",
                                         "fail_fast",
                                         "install_failure_signal_handler",
                                         "print_time",
                                         "print_utf8",
                                         "recreate_environments_when_repeating",
                                         "throw_on_failure"};
constexpr std::string_view kValued[] = {"death_test_style", "stack_trace_depth", "stream_result_to"};
constexpr std::string_view kApplied[] = {"brief",       "color",  "filter",  "flagfile",    "output",
                                         "random_seed", "repeat", "shuffle", "shard_index", "shard_status_file",
                                         "total_shards"};

std::string VariableOf(std::string_view flag) {
  std::string name = "GTEST_";
  for (const char letter : flag) name += static_cast<char>(std::toupper(letter));
  return name;
}

/// What every process that the parent starts is given.
struct Run {
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
  seconds limit;
};

/// The variables as flags, before the binary's own arguments, which win over them as they do over the variables.
std::vector<std::string> ArgumentsOf(const std::vector<std::string>& own) {
  std::vector<std::string> arguments;
  for (const std::string_view flag : kYesOrNo) {
    // The framework reads a variable as yes unless it is "0"; a flag of "false" would be no.
    if (const char* value = std::getenv(VariableOf(flag).c_str()))
      arguments.push_back(fmt::format("--gtest_{}={}", flag, std::strcmp(value, "0") != 0));
  }
  for (const std::string_view flag : kValued) {
    if (const char* value = std::getenv(VariableOf(flag).c_str()))
      arguments.push_back(fmt::format("--gtest_{}={}", flag, value));
  }
  arguments.insert(arguments.end(), own.begin(), own.end());
  return arguments;
}

std::vector<std::string> EnvironmentWithoutTheFramework() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    const auto named = [&](std::string_view flag) { return text.starts_with(VariableOf(flag) + "="); };
    if (!std::ranges::any_of(kYesOrNo, named) && !std::ranges::any_of(kValued, named) &&
        !std::ranges::any_of(kApplied, named))
      environment.emplace_back(text);
  }
  return environment;
}

seconds Limit() {
  const char* text = std::getenv(kLimitVariable);
  if (!text) return kDefaultLimit;
  int limit = 0;
  const char* end = text + std::strlen(text);
  if (const auto [stop, error] = std::from_chars(text, end, limit); error == std::errc() && stop == end && limit > 0)
    return seconds(limit);
  fmt::print(stderr, "nayvo_tests: {} must be a whole number of seconds above 0\n", kLimitVariable);
  std::exit(2);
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

std::string WithoutColour(const std::string& line) {
  static const std::regex colour("\033\\[[0-9;]*m");
  return std::regex_replace(line, colour, "");
}

/// The full names that the framework lists for the filter, the disabled ones among them.
std::set<std::string> Matching(const Run& run) {
  std::vector<std::string> arguments = run.arguments;
  arguments.insert(arguments.end(), {"--gtest_filter=" + GTEST_FLAG_GET(filter), "--gtest_list_tests"});
  TestProcess lister(arguments, run.environment, run.limit);
  std::set<std::string> names;
  std::string suite, line;
  while (lister.ReadLine(line)) {
    // A suite's line is its name and a dot, a test's is indented; either may be followed by its parameter.
    const std::string first = line.substr(0, line.find(' ', line.find_first_not_of(' ')));
    if (!line.starts_with(' ')) suite = first.ends_with('.') ? first : "";
    if (line.starts_with("  ") && !suite.empty()) names.insert(suite + first.substr(2));
  }
  if (lister.ranOut() || lister.status() != 0) throw std::runtime_error("the tests could not be listed");
  return names;
}

enum class Outcome { Passed, Skipped, Failed };

/// Whether a line is the framework's tag for this test, and not a line of the test's own that quotes one.
bool Tells(std::string_view plain, std::string_view tag, std::string_view name) {
  if (!plain.starts_with(tag) || !plain.substr(tag.size()).starts_with(name)) return false;
  const std::string_view rest = plain.substr(tag.size() + name.size());
  return rest.empty() || rest.starts_with(' ') || rest.starts_with(',');
}

std::optional<Outcome> ResultIn(std::string_view plain, std::string_view name) {
  if (Tells(plain, "[       OK ] ", name)) return Outcome::Passed;
  if (Tells(plain, "[  SKIPPED ] ", name)) return Outcome::Skipped;
  if (Tells(plain, "[  FAILED  ] ", name)) return Outcome::Failed;
  return std::nullopt;
}

/// The framework's own lines around a test in its process, which the parent says once for the whole run.
bool OfTheFrame(const std::string& plain) {
  static const std::regex frame(R"((\[[ =A-Z-]{10}\] |Note: ).*| *\d+ FAILED TESTS?| *YOU HAVE \d+ DISABLED TESTS?|)");
  return std::regex_match(plain, frame);
}

/// What ended a test's process badly, when it was not the test's own failure: its limit, a signal, or a status
/// that the test's result does not explain. Empty when the process ended as its result says.
std::string FailureOfProcess(const TestProcess& process, const std::optional<Outcome>& told, seconds limit) {
  if (process.ranOut())
    return fmt::format("it ran past its limit of {} s, set by {}, and its process group was killed", limit.count(),
                       kLimitVariable);
  const int status = process.status();
  if (WIFSIGNALED(status)) {
    const char* name = sigabbrev_np(WTERMSIG(status));
    return fmt::format("its process ended on signal {}, SIG{}", WTERMSIG(status), name ? name : "?");
  }
  if (told && (WEXITSTATUS(status) == 0 || told == Outcome::Failed)) return "";
  return fmt::format("its process ended with status {} {} the test", WEXITSTATUS(status),
                     told ? "after" : "before the end of");
}

/// Runs one test in a process of its own, printing all that it prints but the framework's frame, and tells how it
/// went.
Outcome RunOne(const Run& run, const std::string& name, int seed) {
  std::vector<std::string> arguments = run.arguments;
  arguments.insert(arguments.end(), {"--gtest_filter=" + name, "--gtest_repeat=1", "--gtest_shuffle=0",
                                     "--gtest_brief=0", fmt::format("--gtest_random_seed={}", seed),
                                     InColour() ? "--gtest_color=yes" : "--gtest_color=no"});
  TestProcess process(arguments, run.environment, run.limit);
  // With the brief flag, the lines wait until the test is known to have failed.
  std::string held, line;
  enum class Stage { Before, Running, After } stage = Stage::Before;
  std::optional<Outcome> told;
  while (process.ReadLine(line)) {
    const std::string plain = WithoutColour(line);
    if (stage == Stage::Running) {
      told = ResultIn(plain, name);
      if (told) stage = Stage::After;
    } else if (stage == Stage::Before && Tells(plain, "[ RUN      ] ", name)) {
      stage = Stage::Running;
    } else if (OfTheFrame(plain)) {
      continue;
    }
    held += line + "\n";
    if (GTEST_FLAG_GET(brief)) continue;
    fmt::print("{}", std::exchange(held, {}));
    std::fflush(stdout);
  }
  Outcome outcome = told.value_or(Outcome::Failed);
  if (const std::string failure = FailureOfProcess(process, told, run.limit); !failure.empty()) {
    held += fmt::format("{}{} ({})\n", Tag("[  FAILED  ] ", false), name, failure);
    outcome = Outcome::Failed;
  }
  if (outcome == Outcome::Failed || !GTEST_FLAG_GET(brief)) fmt::print("{}", held);
  std::fflush(stdout);
  return outcome;
}

struct Result {
  std::string name;
  Outcome outcome;
};

void PrintSummary(const std::vector<Result>& results, const TestSelection& selection, std::chrono::milliseconds time) {
  fmt::print("{}{} from {} ran, each in a process of its own.", Tag("[==========] ", true),
             Count(results.size(), "test"), Count(selection.suites(), "test suite"));
  if (GTEST_FLAG_GET(print_time)) fmt::print(" ({} ms total)", time.count());
  fmt::print("\n");
  auto listed = [&](Outcome outcome) {
    std::vector<std::string> names;
    for (const Result& result : results) {
      if (result.outcome == outcome) names.push_back(result.name);
    }
    return names;
  };
  fmt::print("{}{}.\n", Tag("[  PASSED  ] ", true), Count(listed(Outcome::Passed).size(), "test"));
  for (auto [outcome, tag, good] :
       {std::tuple(Outcome::Skipped, "[  SKIPPED ] ", true), std::tuple(Outcome::Failed, "[  FAILED  ] ", false)}) {
    const std::vector<std::string> names = listed(outcome);
    if (names.empty()) continue;
    fmt::print("{}{}, listed below:\n", Tag(tag, good), Count(names.size(), "test"));
    for (const std::string& name : names) fmt::print("{}{}\n", Tag(tag, good), name);
  }
  const size_t failed = listed(Outcome::Failed).size();
  if (failed) fmt::print("\n{:2} FAILED TEST{}\n", failed, failed == 1 ? "" : "S");
  if (const size_t disabled = selection.disabled(); disabled && !GTEST_FLAG_GET(also_run_disabled_tests)) {
    if (!failed) fmt::print("\n");
    fmt::print("{}\n\n",
               Coloured(fmt::format("  YOU HAVE {} DISABLED TEST{}", disabled, disabled == 1 ? "" : "S"), '3'));
  }
}

void PrintPassHeader(int pass, int seed, const TestSelection& selection) {
  if (GTEST_FLAG_GET(brief)) return;
  if (GTEST_FLAG_GET(repeat) != 1) fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", pass + 1);
  if (GTEST_FLAG_GET(filter) != "*") fmt::print("Note: Google Test filter = {}\n", GTEST_FLAG_GET(filter));
  if (const Shard shard = ShardOfTheEnvironment(); shard.on())
    fmt::print("Note: This is test shard {} of {}.\n", shard.index + 1, shard.total);
  if (GTEST_FLAG_GET(shuffle)) fmt::print("Note: Randomizing tests' orders with a seed of {} .\n", seed);
  fmt::print("{}Running {} from {}, each in a process of its own.\n", Tag("[==========] ", true),
             Count(selection.size(), "test"), Count(selection.suites(), "test suite"));
  std::fflush(stdout);
}

/// One pass over the tests; false when it stopped at a failure that the fail-fast flag asked to stop at.
bool RunPass(const Run& run, const std::vector<std::string>& tests, int seed, std::vector<Result>& results) {
  for (const std::string& name : tests) {
    results.push_back({name, RunOne(run, name, seed)});
    if (GTEST_FLAG_GET(fail_fast) && results.back().outcome == Outcome::Failed) return false;
  }
  return true;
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

bool WantsProcessesOfTheirOwn(int argc, char** argv) {
  // A filter that is one test's name, as ctest gives, selects that test alone.
  const bool oneRun = GTEST_FLAG_GET(repeat) == 1 && GTEST_FLAG_GET(filter).find_first_of("*?:-") == std::string::npos;
  return !oneRun && !GTEST_FLAG_GET(list_tests) && GTEST_FLAG_GET(internal_run_death_test).empty() &&
         !AsksForHelp(argc, argv);
}

int RunEachInAProcessOfItsOwn(const std::vector<std::string>& own) {
  if (!GTEST_FLAG_GET(output).empty()) {
    fmt::print(stderr,
               "nayvo_tests: a report of more than one test run is not written here: run them with ctest "
               "--output-junit FILE, or name one test\n");
    return 2;
  }
  const Run run{ArgumentsOf(own), EnvironmentWithoutTheFramework(), Limit()};
  TouchTheShardStatusFile();
  const TestSelection selection(Matching(run));
  bool failed = false;
  int seed = FirstSeed();
  for (int pass = 0; GTEST_FLAG_GET(repeat) < 0 || pass < GTEST_FLAG_GET(repeat); ++pass) {
    PrintPassHeader(pass, seed, selection);
    std::vector<Result> results;
    const auto start = std::chrono::steady_clock::now();
    const bool whole = RunPass(run, selection.Pass(seed, GTEST_FLAG_GET(shuffle)), seed, results);
    PrintSummary(results, selection,
                 std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    failed =
        failed || std::ranges::any_of(results, [](const Result& result) { return result.outcome == Outcome::Failed; });
    if (!whole) break;
    // Each pass's seed, given again, gives that pass's order.
    if (GTEST_FLAG_GET(shuffle)) seed = NextSeed(seed);
  }
  return failed ? 1 : 0;
}

}  // namespace nayvo::test
