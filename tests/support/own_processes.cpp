#include "support/own_processes.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>

extern char** environ;

namespace nayvo::test {
namespace {

/// This binary, under its own name, which the tests' stack traces show.
const std::string& Self() {
  static const std::string path = std::filesystem::read_symlink("/proc/self/exe");
  return path;
}
// The framework's own bounds for a seed that it picks from the clock.
constexpr int kMostRandomSeed = 99999;

/// A copy of this binary with these arguments, whose standard output the parent reads line by line.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe for a test's process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::vector<char*> argv{const_cast<char*>(Self().c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&id_, Self().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_.reset(fdopen(ends[0], "r"));
    if (failed != 0) throw std::runtime_error("a test's process did not start");
  }

  /// The next line without its end, or false once the child has closed its output.
  bool ReadLine(std::string& line) {
    char* text = nullptr;
    size_t capacity = 0;
    const ssize_t length = getline(&text, &capacity, output_.get());
    if (length >= 0) line.assign(text, length && text[length - 1] == '\n' ? length - 1 : length);
    free(text);
    return length >= 0;
  }

  /// Waits for it to end, and gives its wait status.
  int Wait() {
    int status = 0;
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }

 private:
  pid_t id_ = 0;
  std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, fclose};
};

std::vector<std::string> SelectionFlags() {
  std::vector<std::string> flags{"--gtest_filter=" + GTEST_FLAG_GET(filter)};
  if (GTEST_FLAG_GET(also_run_disabled_tests)) flags.push_back("--gtest_also_run_disabled_tests");
  return flags;
}

std::string WithoutColour(const std::string& line) {
  std::string plain;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\033') {
      plain += line[i];
      continue;
    }
    while (i < line.size() && line[i] != 'm') ++i;
  }
  return plain;
}

bool Coloured() {
  const std::string& colour = GTEST_FLAG_GET(color);
  return colour == "yes" || colour == "true" || colour == "t" || colour == "1" ||
         (colour == "auto" && isatty(STDOUT_FILENO) && getenv("TERM") && std::string(getenv("TERM")) != "dumb");
}

/// One of the framework's tags, such as "[  PASSED  ] ", in its colour when the output has colours.
std::string Tag(const char* tag, bool good) {
  return Coloured() ? fmt::format("\033[0;3{}m{}\033[m", good ? 2 : 1, tag) : tag;
}

std::string Count(size_t count, const char* noun) { return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s"); }

enum class Outcome { Passed, Skipped, Failed };

struct Result {
  std::string name;
  Outcome outcome;
};

/// What ended a test's process badly, when it was not the test's own failure: a signal, or a status that the test's
/// result does not explain. Empty when the process ended as its result says.
std::string FailureOfProcess(int status, const std::optional<Outcome>& told) {
  if (WIFSIGNALED(status)) return fmt::format("its process ended on signal {}", WTERMSIG(status));
  if (told && (WEXITSTATUS(status) == 0 || told == Outcome::Failed)) return "";
  return fmt::format("its process ended with status {} {} the test", WEXITSTATUS(status),
                     told ? "after" : "before the end of");
}

/// Runs one test in a child, printing its lines from its start to its result, and tells how it went.
Outcome RunOne(const std::string& name) {
  std::vector<std::string> arguments{"--gtest_filter=" + name, Coloured() ? "--gtest_color=yes" : "--gtest_color=no"};
  if (GTEST_FLAG_GET(also_run_disabled_tests)) arguments.push_back("--gtest_also_run_disabled_tests");
  if (!GTEST_FLAG_GET(print_time)) arguments.push_back("--gtest_print_time=0");
  Child child(arguments);
  // With the brief flag, the lines wait until the test is known to have failed.
  std::string held, line;
  bool running = false;
  std::optional<Outcome> told;
  while (child.ReadLine(line)) {
    const std::string plain = WithoutColour(line);
    running = running || plain.starts_with("[ RUN      ]");
    if (!running || told) continue;
    held += line + "\n";
    if (plain.starts_with("[       OK ]")) told = Outcome::Passed;
    if (plain.starts_with("[  SKIPPED ]")) told = Outcome::Skipped;
    if (plain.starts_with("[  FAILED  ]")) told = Outcome::Failed;
    if (GTEST_FLAG_GET(brief)) continue;
    fmt::print("{}", std::exchange(held, {}));
    std::fflush(stdout);
  }
  Outcome outcome = told.value_or(Outcome::Failed);
  if (const std::string failure = FailureOfProcess(child.Wait(), told); !failure.empty()) {
    held += fmt::format("{}{} ({})\n", Tag("[  FAILED  ] ", false), name, failure);
    outcome = Outcome::Failed;
  }
  if (outcome == Outcome::Failed || !GTEST_FLAG_GET(brief)) fmt::print("{}", held);
  std::fflush(stdout);
  return outcome;
}

void PrintSummary(const std::vector<Result>& results, size_t suites, std::chrono::milliseconds time) {
  fmt::print("{}{} from {} ran, each in a process of its own.", Tag("[==========] ", true),
             Count(results.size(), "test"), Count(suites, "test suite"));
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
  if (const size_t failed = listed(Outcome::Failed).size())
    fmt::print("\n{:2} FAILED TEST{}\n", failed, failed == 1 ? "" : "S");
}

/// One pass over the tests; false when it stopped at a failure that the fail-fast flag asked to stop at.
bool RunPass(const std::vector<std::string>& tests, std::vector<Result>& results) {
  for (const std::string& name : tests) {
    results.push_back({name, RunOne(name)});
    if (GTEST_FLAG_GET(fail_fast) && results.back().outcome == Outcome::Failed) return false;
  }
  return true;
}

int RandomSeed() {
  if (const int seed = GTEST_FLAG_GET(random_seed)) return seed;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % kMostRandomSeed) + 1;
}

}  // namespace

std::vector<std::string> SelectedTests() {
  std::vector<std::string> arguments = SelectionFlags();
  arguments.push_back("--gtest_list_tests");
  Child lister(arguments);
  std::vector<std::string> tests;
  std::string suite, line;
  while (lister.ReadLine(line)) {
    if (!line.starts_with(' ')) {
      suite = line.ends_with('.') && line.find(' ') == std::string::npos ? line : "";
    } else if (!suite.empty() && line.starts_with("  ")) {
      const std::string test = line.substr(2, line.find(' ', 2) - 2);
      // The list names the disabled tests too, which run only when asked for.
      const bool disabled = suite.starts_with("DISABLED_") || test.starts_with("DISABLED_");
      if (!disabled || GTEST_FLAG_GET(also_run_disabled_tests)) tests.push_back(suite + test);
    }
  }
  if (lister.Wait() != 0) throw std::runtime_error("the tests could not be listed");
  return tests;
}

int RunEachInAProcessOfItsOwn(std::vector<std::string> tests) {
  std::set<std::string> suites;
  for (const std::string& name : tests) suites.insert(name.substr(0, name.find('.')));
  const int seed = RandomSeed();
  bool failed = false;
  for (int pass = 0; GTEST_FLAG_GET(repeat) < 0 || pass < GTEST_FLAG_GET(repeat); ++pass) {
    if (GTEST_FLAG_GET(repeat) != 1) fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", pass + 1);
    if (GTEST_FLAG_GET(filter) != "*") fmt::print("Note: Google Test filter = {}\n", GTEST_FLAG_GET(filter));
    if (GTEST_FLAG_GET(shuffle)) {
      fmt::print("Note: Randomizing tests' orders with a seed of {} .\n", seed + pass);
      std::shuffle(tests.begin(), tests.end(), std::mt19937(seed + pass));
    }
    fmt::print("{}Running {} from {}, each in a process of its own.\n", Tag("[==========] ", true),
               Count(tests.size(), "test"), Count(suites.size(), "test suite"));
    std::fflush(stdout);
    std::vector<Result> results;
    const auto start = std::chrono::steady_clock::now();
    const bool whole = RunPass(tests, results);
    PrintSummary(results, suites.size(),
                 std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    failed =
        failed || std::ranges::any_of(results, [](const Result& result) { return result.outcome == Outcome::Failed; });
    if (!whole) break;
  }
  return failed ? 1 : 0;
}

}  // namespace nayvo::test
