#include "support/test_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace nayvo::test {
namespace {

constexpr size_t kChunk = 1 << 16;
/// What is read after the end at most: all that the process itself wrote fits in the pipe.
constexpr size_t kMostLeftOver = 1 << 20;

/// The group of the process that runs now, for the signal handler.
std::atomic<pid_t> running{0};

void EndTheRunningGroup(int signal) {
  if (const pid_t group = running.load()) kill(-group, SIGKILL);
  // The handler was reset to the default on entry, so this ends the parent as the signal would have.
  raise(signal);
}

/// An interrupted or terminated parent ends its running test first.
void EndTheGroupWithTheParent() {
  static const bool installed = [] {
    struct sigaction action{};
    action.sa_handler = EndTheRunningGroup;
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
    return true;
  }();
  (void)installed;
}

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

TestProcess::TestProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                         std::chrono::seconds limit)
    : deadline_(std::chrono::steady_clock::now() + limit) {
  EndTheGroupWithTheParent();
  static const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::vector<std::string> argv{self};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::vector<char*> argp = Pointers(argv), envp = Pointers(environment);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for a test's process");
  const pid_t parent = getpid();
  id_ = fork();
  if (id_ == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    dup2(ends[1], STDOUT_FILENO);
    execve(self.c_str(), argp.data(), envp.data());
    _exit(127);
  }
  close(ends[1]);
  output_ = ends[0];
  fcntl(output_, F_SETFL, O_NONBLOCK);
  // Either side may get here first.
  if (id_ > 0) setpgid(id_, id_);
  // A descriptor that turns readable when it ends, so that one wait covers its output, its end and its limit.
  if (id_ > 0) exit_ = static_cast<int>(syscall(SYS_pidfd_open, id_, 0));
  if (exit_ < 0) {
    if (id_ > 0) End(false);
    close(output_);
    throw std::runtime_error("a test's process did not start");
  }
  running = id_;
}

TestProcess::~TestProcess() {
  if (!ended_) End(false);
  if (output_ >= 0) close(output_);
}

bool TestProcess::ReadLine(std::string& line) {
  for (;;) {
    if (const size_t end = unread_.find('\n'); end != std::string::npos) {
      line.assign(unread_, 0, end);
      unread_.erase(0, end + 1);
      return true;
    }
    if (ended_) {
      line = std::exchange(unread_, {});
      return !line.empty();
    }
    WaitForMore();
  }
}

/// Waits for output, for the process's end or for its limit.
void TestProcess::WaitForMore() {
  using namespace std::chrono;
  const auto left = duration_cast<milliseconds>(deadline_ - steady_clock::now()).count();
  // Checked before waiting, so that a test that never stops writing still ends at its limit.
  if (left <= 0) return End(true);
  pollfd watched[] = {{output_, POLLIN, 0}, {exit_, POLLIN, 0}};
  const int ready = poll(watched, 2, static_cast<int>(left));
  if (ready < 0 && errno == EINTR) return;
  if (ready < 0) throw std::runtime_error("cannot wait for a test's process");
  if (ready == 0) return End(true);
  if (watched[0].revents) {
    char chunk[kChunk];
    const ssize_t length = read(output_, chunk, sizeof chunk);
    if (length > 0) return void(unread_.append(chunk, length));
    // Closed: what remains is to wait for the end.
    if (length == 0 || errno != EAGAIN) output_ = (close(output_), -1);
  }
  if (watched[1].revents) End(false);
}

/// Kills what is left of the group, waits for the process and reads what it wrote before its end.
void TestProcess::End(bool ranOut) {
  ranOut_ = ranOut;
  kill(-id_, SIGKILL);
  while (waitpid(id_, &status_, 0) < 0 && errno == EINTR) {
  }
  running = 0;
  ended_ = true;
  if (exit_ >= 0) close(std::exchange(exit_, -1));
  ReadWhatIsLeft();
}

void TestProcess::ReadWhatIsLeft() {
  char chunk[kChunk];
  for (size_t taken = 0; output_ >= 0 && taken < kMostLeftOver;) {
    const ssize_t length = read(output_, chunk, sizeof chunk);
    if (length <= 0) break;
    unread_.append(chunk, length);
    taken += length;
  }
}

}  // namespace nayvo::test
