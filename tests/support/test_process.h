#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace nayvo::test {

/// A copy of this test binary in a process group of its own, whose standard output the parent reads line by line.
///
/// It has a time limit: past it, the whole group is killed. The group also ends when the process has ended, so that
/// nothing it left behind can hold the output or outlive it, and when the parent is interrupted or terminated.
/// Reading stops once the process has ended, with whatever it had written by then.
class TestProcess {
 public:
  /// Throws when it cannot be started.
  TestProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
              std::chrono::seconds limit);
  TestProcess(const TestProcess&) = delete;
  TestProcess& operator=(const TestProcess&) = delete;
  /// Kills the group if it still runs.
  ~TestProcess();

  /// The next line without its end, or false once the process has ended and all it wrote has been read.
  bool ReadLine(std::string& line);
  /// Once ReadLine has said false: its wait status, and whether the limit ended it.
  int status() const { return status_; }
  bool ranOut() const { return ranOut_; }

 private:
  void WaitForMore();
  void End(bool ranOut);
  void ReadWhatIsLeft();

  pid_t id_ = 0;
  int output_ = -1;
  int exit_ = -1;
  std::chrono::steady_clock::time_point deadline_;
  std::string unread_;
  bool ended_ = false;
  bool ranOut_ = false;
  int status_ = 0;
};

}  // namespace nayvo::test
