#include "support/test_selection.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <numeric>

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

[[noreturn]] void RefuseTheShard() {
  fmt::print(
      "Invalid environment variables: GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX must be both set or both "
      "unset, as whole numbers with 0 <= GTEST_SHARD_INDEX < GTEST_TOTAL_SHARDS.\n");
  std::fflush(stdout);
  std::exit(EXIT_FAILURE);
}

int WholeNumberOf(const char* variable) {
  const char* text = std::getenv(variable);
  if (!text) return -1;
  int value = 0;
  const char* end = text + std::strlen(text);
  if (const auto [stop, error] = std::from_chars(text, end, value); error != std::errc() || stop != end)
    RefuseTheShard();
  return value;
}

}  // namespace

Shard ShardOfTheEnvironment() {
  const Shard shard{WholeNumberOf("GTEST_SHARD_INDEX"), WholeNumberOf("GTEST_TOTAL_SHARDS")};
  if ((shard.index == -1) != (shard.total == -1)) RefuseTheShard();
  if (shard.total != -1 && (shard.index < 0 || shard.index >= shard.total)) RefuseTheShard();
  return shard;
}

TestSelection::TestSelection(const std::set<std::string>& matching) {
  const Shard shard = ShardOfTheEnvironment();
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  // The framework counts the runnable tests across suites, and gives each shard every total-th of them.
  int runnable = 0;
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& registered = *unit.GetTestSuite(i);
    Suite& suite = registry_.emplace_back(Suite{registered.name(), {}, {}, {}});
    deathSuites_ += OfDeathTests(suite.name);
    for (int j = 0; j < registered.total_test_count(); ++j) {
      const testing::TestInfo* test = registered.GetTestInfo(j);
      const bool matches = matching.contains(suite.name + "." + test->name());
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
      if (suite.selected[test] || suite.passedBy[test]) pass.push_back({suite.tests[test], suite.selected[test]});
    }
  }
  return pass;
}

}  // namespace nayvo::test
