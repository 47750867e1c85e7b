#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace nayvo::test {

/// Says why the run cannot go on, in one line on standard error, and exits with status 2 at once.
[[noreturn]] void Refuse(const std::string& why);

/// A copy of this test binary, started from the image that runs now, in a process group of its own and with a time
/// limit.
///
/// It writes straight to the parent's standard error, and to its standard output unless that is dropped; it reads
/// the parent's standard input unless that is a terminal, where its group in the background would be stopped, and
/// gets an empty input instead. Its whole group is killed once it has ended, past its limit, and when the parent is
/// interrupted or terminated, so that nothing it left behind outlives it; it stops and goes on with the parent, and
/// the time stopped does not count against its limit. A signal that the parent was started with ignored stays
/// ignored for both. Where it cannot be started or watched, the run is refused.
class TestProcess {
 public:
  enum class Output { Shown, Dropped };
  struct End {
    /// Its wait status.
    int status = 0;
    bool ranOut = false;
  };

  TestProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
              std::chrono::seconds limit, Output output);
  TestProcess(const TestProcess&) = delete;
  TestProcess& operator=(const TestProcess&) = delete;
  /// Kills the group if it still runs.
  ~TestProcess();

  /// Waits for its end or its limit.
  End Wait();

 private:
  End Finish(bool ranOut);

  pid_t id_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  /// The run's time stopped when this process started.
  int64_t pausedAtStart_ = 0;
  bool ended_ = false;
};

}  // namespace nayvo::test
