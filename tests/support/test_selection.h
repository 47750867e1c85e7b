#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace nayvo::test {

/// A test as a pass comes to it: one that runs, or a disabled one that the framework names as it passes it by, in a
/// suite that runs.
struct TestInPass {
  const testing::TestInfo* test;
  bool runs;
};

/// The tests of a run as the framework picks them from this binary's own registry: those that match the filter,
/// without the disabled ones unless asked, and only this shard's part when the environment shards the run. A pass
/// gives them in the framework's order, so that a shuffled pass with a seed runs as a plain binary's would.
class TestSelection {
 public:
  /// `matching` is the full names that the framework lists for the filter. Exits, as the framework does, when the
  /// sharding variables make no sense.
  explicit TestSelection(const std::set<std::string>& matching);

  /// In the order of the source, or shuffled with this seed.
  std::vector<TestInPass> Pass(int seed, bool shuffle) const;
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

/// The shard that the environment asks for, as the framework reads it; -1 for both when it does not shard.
struct Shard {
  int index = -1;
  int total = -1;
  bool on() const { return total > 1; }
};
Shard ShardOfTheEnvironment();

}  // namespace nayvo::test
