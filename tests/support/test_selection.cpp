#include "support/test_selection.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "support/test_output.h"
#include "support/test_process.h"

namespace nayvo::test {
namespace {

bool Disabled(std::string_view name) {
  return name.starts_with("DISABLED_") || name.find("/DISABLED_") != std::string_view::npos;
}

bool OfDeathTests(std::string_view suite) {
  return suite.ends_with("DeathTest") || suite.find("DeathTest/") != std::string_view::npos;
}

/// The framework's generator for shuffling, which is glibc's rand(3).
class ShuffleRandom {
 public:
  explicit ShuffleRandom(uint32_t seed) : state_(seed) {}
  uint32_t Below(uint32_t range) {
    constexpr uint32_t kRange = 1u << 31;
    state_ = static_cast<uint32_t>(1103515245ULL * state_ + 12345U) % kRange;
    return state_ % range;
  }

 private:
  uint32_t state_;
};

/// The framework's Fisher-Yates shuffle of a part of a list.
void Shuffle(ShuffleRandom& random, size_t begin, size_t end, std::vector<size_t>& order) {
  for (size_t width = end - begin; width >= 2; --width)
    std::swap(order[begin + random.Below(static_cast<uint32_t>(width))], order[begin + width - 1]);
}

std::vector<size_t> InOrder(size_t count) {
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

/// A full name with each character that the filter reads as its own made a wildcard for any one character.
std::string FilterOf(std::string name) {
  std::ranges::replace_if(name, [](char c) { return std::string_view("*?:-").find(c) != std::string_view::npos; }, '?');
  return name;
}

/// Whether a filter made as above matches a full name.
bool Matches(std::string_view filter, std::string_view name) {
  if (filter.size() != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (filter[i] != '?' && filter[i] != name[i]) return false;
  }
  return true;
}

/// A number in a variable as the framework reads it: a C long, with leading blanks and a sign allowed and an empty
/// text read as 0, that fits in 32 bits.
int ShardVariable(const char* variable) {
  const char* text = std::getenv(variable);
  if (!text) return -1;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  const auto result = static_cast<int32_t>(value);
  if (*end != '\0') {
    fmt::print(
        "WARNING: The value of environment variable {} is expected to be a 32-bit integer, but actually has value "
        "\"{}\".\n",
        variable, text);
  } else if (value == LONG_MAX || value == LONG_MIN || result != value) {
    fmt::print(
        "WARNING: The value of environment variable {} is expected to be a 32-bit integer, but actually has value "
        "{}, which overflows.\n",
        variable, text);
  } else {
    return result;
  }
  std::fflush(stdout);
  std::exit(EXIT_FAILURE);
}

[[noreturn]] void RefuseTheShard(const std::string& why) {
  fmt::print("{}", Coloured(fmt::format("Invalid environment variables: {}.\n", why), '1'));
  std::fflush(stdout);
  std::exit(EXIT_FAILURE);
}

}  // namespace

Shard ShardOfTheEnvironment() {
  const int total = ShardVariable("GTEST_TOTAL_SHARDS");
  const int index = ShardVariable("GTEST_SHARD_INDEX");
  if (total == -1 && index != -1)
    RefuseTheShard(fmt::format("you have GTEST_SHARD_INDEX = {}, but have left GTEST_TOTAL_SHARDS unset", index));
  if (total != -1 && index == -1)
    RefuseTheShard(fmt::format("you have GTEST_TOTAL_SHARDS = {}, but have left GTEST_SHARD_INDEX unset", total));
  if (total != -1 && (index < 0 || index >= total)) {
    RefuseTheShard(
        fmt::format("we require 0 <= GTEST_SHARD_INDEX < GTEST_TOTAL_SHARDS, but you have "
                    "GTEST_SHARD_INDEX={}, GTEST_TOTAL_SHARDS={}",
                    index, total));
  }
  return {index, total};
}

TestSelection::TestSelection(const std::set<std::string>& matching) {
  const Shard shard = ShardOfTheEnvironment();
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  // The framework counts the runnable tests across suites, and gives each shard every total-th of them.
  int runnable = 0;
  std::set<std::string> placed;
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& registered = *unit.GetTestSuite(i);
    Suite& suite = registry_.emplace_back(Suite{registered.name(), {}, {}, {}});
    deathSuites_ += OfDeathTests(suite.name);
    for (int j = 0; j < registered.total_test_count(); ++j) {
      const testing::TestInfo* test = registered.GetTestInfo(j);
      const std::string name = suite.name + "." + test->name();
      const bool matches = matching.contains(name);
      if (matches) placed.insert(name);
      const bool disabled = Disabled(suite.name) || Disabled(test->name());
      const bool inShard = !shard.on() || runnable % shard.total == shard.index;
      const bool runs = matches && (!disabled || GTEST_FLAG_GET(also_run_disabled_tests));
      runnable += runs;
      disabled_ += matches && disabled && inShard && !runs;
      suite.tests.push_back(test);
      suite.selected.push_back(runs && inShard);
      suite.passedBy.push_back(matches && disabled && !(runs && inShard));
      size_ += runs && inShard;
    }
    suiteCount_ += std::ranges::find(suite.selected, true) != suite.selected.end();
  }
  // A test that was listed but cannot be run by its place would otherwise be left out of the run without a word.
  for (const std::string& name : matching) {
    if (!placed.contains(name)) Refuse(fmt::format("the listed test {} is none of this binary's", name));
  }
}

std::vector<TestInPass> TestSelection::Pass(int seed, bool shuffle) const {
  std::vector<size_t> suites = InOrder(registry_.size());
  std::vector<std::vector<size_t>> tests;
  for (const Suite& suite : registry_) tests.push_back(InOrder(suite.tests.size()));
  if (shuffle) {
    // As the framework does: the death tests' suites among themselves, then the others, then each suite's tests.
    ShuffleRandom random(static_cast<uint32_t>(seed));
    Shuffle(random, 0, deathSuites_, suites);
    Shuffle(random, deathSuites_, suites.size(), suites);
    for (std::vector<size_t>& order : tests) Shuffle(random, 0, order.size(), order);
  }
  std::vector<TestInPass> pass;
  for (const size_t index : suites) {
    const Suite& suite = registry_[index];
    // A suite with nothing to run is not entered, and names none of its disabled tests.
    if (std::ranges::find(suite.selected, true) == suite.selected.end()) continue;
    for (const size_t test : tests[index]) {
      if (suite.selected[test] || suite.passedBy[test]) {
        pass.push_back({suite.tests[test], {static_cast<int>(index), static_cast<int>(test)}, suite.selected[test]});
      }
    }
  }
  return pass;
}

Selector TestSelection::SelectorOf(Place place) const {
  const Suite& own = registry_[static_cast<size_t>(place.suite)];
  Selector selector{FilterOf(own.name + "." + own.tests[static_cast<size_t>(place.test)]->name())};
  // Every test of the binary counts, as the process that runs this one also runs the disabled ones.
  int matching = 0;
  for (const Suite& suite : registry_) {
    for (const testing::TestInfo* test : suite.tests) {
      if (test == own.tests[static_cast<size_t>(place.test)]) selector.shard = matching;
      matching += Matches(selector.filter, suite.name + "." + test->name());
    }
  }
  selector.shards = matching;
  return selector;
}

}  // namespace nayvo::test
