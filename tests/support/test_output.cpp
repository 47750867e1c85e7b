/*
 * Prints, in the test framework's wording and colours, the text around tests that each run in a
 * process of their own: a header before a pass, the lines for a test that failing fast skips, and
 * a summary. The summary draws on the results held in a Pass, which are sorted and filtered anew
 * for each list. Whether to colour is settled on first use and then kept, so the colour flag must
 * be set before anything is printed.
 */
#include "support/test_output.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace nayvo::test {
namespace {

/// The terminals that the framework colours under "auto".
constexpr std::string_view kColouredTerminals[] = {
    "xterm",         "xterm-color",  "xterm-256color",        "screen", "screen-256color", "tmux",
    "tmux-256color", "rxvt-unicode", "rxvt-unicode-256color", "linux",  "cygwin"};

bool Means(const std::string& flag, const char* word) { return strcasecmp(flag.c_str(), word) == 0; }

std::string Count(size_t count, const char* noun) { return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s"); }

}  // namespace

bool InColour() {
  static const bool colour = [] {
    const std::string flag = GTEST_FLAG_GET(color);
    if (Means(flag, "auto")) {
      const char* terminal = std::getenv("TERM");
      // The null check comes before the search, which would otherwise compare against a null
      // pointer when TERM is unset.
      return isatty(STDOUT_FILENO) && terminal &&
             std::ranges::find(kColouredTerminals, terminal) != std::end(kColouredTerminals);
    }
    return Means(flag, "yes") || Means(flag, "true") || Means(flag, "t") || flag == "1";
  }();
  return colour;
}

std::string Coloured(std::string_view text, char colour) {
  return InColour() ? fmt::format("\033[0;3{}m{}\033[m", colour, text) : std::string(text);
}

std::string Tag(const char* tag, bool good) { return Coloured(tag, good ? '2' : '1'); }

std::string FullName(const testing::TestInfo& test) {
  return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

// A test with both reads ", where TypeParam = int and GetParam() = 5"; one with neither gives an
// empty text, so the result can be appended to any name.
std::string Parameters(const testing::TestInfo& test) {
  std::string text;
  if (test.type_param()) text = fmt::format("TypeParam = {}", test.type_param());
  if (test.type_param() && test.value_param()) text += " and ";
  if (test.value_param()) text += fmt::format("GetParam() = {}", test.value_param());
  return text.empty() ? text : ", where " + text;
}

// A failed suite or program fails the pass even when every test in it passed, while skipped tests
// do not count against it.
bool Pass::Passed() const {
  return failedSuites.empty() && !programFailed &&
         std::ranges::none_of(results, [](const Result& result) { return result.outcome == Outcome::Failed; });
}

std::vector<const testing::TestInfo*> Pass::Listed(Outcome outcome) const {
  std::vector<Result> ordered = results;
  // Sorts a copy, so the results themselves stay in the order of the run. The sort has to be
  // stable to keep that order within a suite: results from suites 2, 0, 2 come out as 0, then the
  // two of 2, first run first.
  std::ranges::stable_sort(ordered, {}, [](const Result& result) { return result.entry.place.suite; });
  std::vector<const testing::TestInfo*> tests;
  for (const Result& result : ordered) {
    if (result.outcome == outcome) tests.push_back(result.entry.test);
  }
  return tests;
}

void PrintSkippedByFailingFast(const testing::TestInfo& test) {
  const bool brief = GTEST_FLAG_GET(brief);
  if (!brief) fmt::print("{}{}\n", Tag("[ RUN      ] ", true), FullName(test));
  const std::string file = *test.file() ? test.file() : "unknown file";
  // A negative line number is left out with its colon: "a.cpp:12: Skipped" becomes "a.cpp:
  // Skipped". This line is printed in brief mode too.
  fmt::print("{}:{} Skipped\n\n", file, test.line() < 0 ? "" : fmt::format("{}:", test.line()));
  if (!brief)
    fmt::print("{}{}{}\n", Tag("[  SKIPPED ] ", true), FullName(test), GTEST_FLAG_GET(print_time) ? " (0 ms)" : "");
  // Flushed because the tests' processes write straight to the same output, past this buffer.
  std::fflush(stdout);
}

void PrintSummary(const Pass& pass, const TestSelection& selection, std::chrono::milliseconds time) {
  const bool brief = GTEST_FLAG_GET(brief);
  fmt::print("{}{} from {} ran, each in a process of its own.", Tag("[==========] ", true),
             Count(pass.results.size(), "test"), Count(selection.suites(), "test suite"));
  if (GTEST_FLAG_GET(print_time)) fmt::print(" ({} ms total)", time.count());
  fmt::print("\n");
  fmt::print("{}{}.\n", Tag("[  PASSED  ] ", true), Count(pass.Listed(Outcome::Passed).size(), "test"));
  const std::vector<const testing::TestInfo*> skipped = pass.Listed(Outcome::Skipped);
  if (!skipped.empty())
    fmt::print("{}{}{}\n", Tag("[  SKIPPED ] ", true), Count(skipped.size(), "test"), brief ? "." : ", listed below:");
  for (const testing::TestInfo* test : brief ? std::vector<const testing::TestInfo*>{} : skipped)
    fmt::print("{}{}\n", Tag("[  SKIPPED ] ", true), FullName(*test));
  // A pass can fail through a suite or the program alone; the list of tests is then empty and its
  // count reads "0 tests".
  if (!pass.Passed() && !brief) {
    const std::vector<const testing::TestInfo*> failed = pass.Listed(Outcome::Failed);
    fmt::print("{}{}, listed below:\n", Tag("[  FAILED  ] ", false), Count(failed.size(), "test"));
    for (const testing::TestInfo* test : failed)
      fmt::print("{}{}{}\n", Tag("[  FAILED  ] ", false), FullName(*test), Parameters(*test));
    fmt::print("\n{:2} FAILED TEST{}\n", failed.size(), failed.size() == 1 ? "" : "S");
    for (const int suite : pass.failedSuites)
      fmt::print("{}{}: SetUpTestSuite or TearDownTestSuite\n", Tag("[  FAILED  ] ", false),
                 selection.SuiteName(suite));
    if (const size_t suites = pass.failedSuites.size())
      fmt::print("\n{:2} FAILED TEST {}\n", suites, suites == 1 ? "SUITE" : "SUITES");
  }
  // Silent when the flag makes the disabled tests run as well.
  if (const size_t disabled = selection.disabled(); disabled && !GTEST_FLAG_GET(also_run_disabled_tests)) {
    if (pass.Passed()) fmt::print("\n");
    fmt::print("{}",
               Coloured(fmt::format("  YOU HAVE {} DISABLED TEST{}\n\n", disabled, disabled == 1 ? "" : "S"), '3'));
  }
  std::fflush(stdout);
}

// The framework's notes end their lines inside their colour.
void PrintPassHeader(int pass, int seed, const TestSelection& selection) {
  // Brief mode drops the whole header, including the notes on filter, shard and shuffling.
  if (GTEST_FLAG_GET(brief)) return;
  // The pass counts from 0, so the first one shows as iteration 1. A negative repeat, which runs
  // without end, also differs from 1 and gets the line.
  if (GTEST_FLAG_GET(repeat) != 1) fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", pass + 1);
  if (GTEST_FLAG_GET(filter) != "*")
    fmt::print("{}", Coloured(fmt::format("Note: Google Test filter = {}\n", GTEST_FLAG_GET(filter)), '3'));
  // The framework names the total as the variable gives it.
  if (const Shard shard = ShardOfTheEnvironment(); shard.on()) {
    fmt::print("{}", Coloured(fmt::format("Note: This is test shard {} of {}.\n", shard.index + 1,
                                          std::getenv("GTEST_TOTAL_SHARDS")),
                              '3'));
  }
  if (GTEST_FLAG_GET(shuffle))
    fmt::print("{}", Coloured(fmt::format("Note: Randomizing tests' orders with a seed of {} .\n", seed), '3'));
  fmt::print("{}Running {} from {}, each in a process of its own.\n", Tag("[==========] ", true),
             Count(selection.size(), "test"), Count(selection.suites(), "test suite"));
  std::fflush(stdout);
}

}  // namespace nayvo::test
