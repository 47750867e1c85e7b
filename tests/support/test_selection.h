#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/test_record.h"

namespace nayvo::test {

/// A test as a pass comes to it: one that runs, or a disabled one that the framework names as it passes it by, in a
/// suite that runs.
struct TestInPass {
  const testing::TestInfo* test;
  Place place;
  bool runs;
};

/// How a process of this binary is made to run one test of it alone: a filter that matches it, and where the filter
/// matches others too (a name that holds a character of the filter's own, or one that two tests share), the shard
/// that holds only it when the matching tests are dealt out among as many shards.
struct Selector {
  std::string filter;
  int shards = 1;
  int shard = 0;
};

/// The tests of a run as the framework picks them from this binary's own registry: those that match the filter,
/// without the disabled ones unless asked, and only this shard's part when the environment shards the run. A pass
/// gives them in the framework's order, so that a shuffled pass with a seed runs as a plain binary's would.
class TestSelection {
 public:
  /// `matching` is the full names that the framework lists for the filter.
  explicit TestSelection(const std::set<std::string>& matching);

  /// In the order of the source, or shuffled with this seed.
  std::vector<TestInPass> Pass(int seed, bool shuffle) const;
  Selector SelectorOf(Place place) const;
  const std::string& SuiteName(int suite) const { return registry_[static_cast<size_t>(suite)].name; }
  size_t size() const { return size_; }
  size_t suites() const { return suiteCount_; }
  /// The disabled tests that the filter matched in this shard, which the framework reports when it does not run
  /// them.
  size_t disabled() const { return disabled_; }

 private:
  struct Suite {
    std::string name;
    std::vector<const testing::TestInfo*> tests;
    std::vector<bool> selected;
    /// Disabled ones that the filter matches and that do not run here.
    std::vector<bool> passedBy;
  };

  /// Every suite of the binary, as registered.
  std::vector<Suite> registry_;
  /// Suites of death tests, which the framework registers first and shuffles apart from the rest.
  size_t deathSuites_ = 0;
  size_t size_ = 0;
  size_t suiteCount_ = 0;
  size_t disabled_ = 0;
};

/// The shard that the environment asks for, as the framework reads it; -1 for both when it does not shard. Exits as
/// the framework does, with its message, when the variables make no sense.
struct Shard {
  int index = -1;
  int total = -1;
  bool on() const { return total > 1; }
};
Shard ShardOfTheEnvironment();

}  // namespace nayvo::test
