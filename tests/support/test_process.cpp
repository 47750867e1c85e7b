#include "support/test_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace nayvo::test {
namespace {

using namespace std::chrono;

/// The longest wait between two looks at the process: its end wakes the wait at once, unless another thread of the
/// parent took the signal.
constexpr milliseconds kLongestWait{100};
constexpr int kStops[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

/// The group of the process that runs now, for the signal handlers.
std::atomic<pid_t> running{0};
/// The signal mask that the binary was started with, which every test's process gets back.
sigset_t startMask;
/// The signals that the binary was started with ignored, as under nohup: they stay ignored for it and its tests.
sigset_t ignoredAtStart;
/// How long the run has been stopped at the terminal, which no test's limit counts.
std::atomic<int64_t> pausedNanoseconds{0};

sigset_t Set(std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : signals) sigaddset(&set, signal);
  return set;
}

int64_t Nanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void EndTheRunningGroup(int signal) {
  if (const pid_t group = running.load()) kill(-group, SIGKILL);
  // The handler was reset to the default on entry, so this ends the parent as the signal would have.
  raise(signal);
}

void PauseWithTheRunningGroup(int);

void HandlePauses() {
  struct sigaction pause{};
  pause.sa_handler = PauseWithTheRunningGroup;
  pause.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &pause, nullptr);
}

/// The running test is in a group of its own, which a stop at the terminal does not reach: it stops with the parent
/// and goes on when the parent is continued.
void PauseWithTheRunningGroup(int) {
  const int error = errno;
  const pid_t group = running.load();
  if (group) kill(-group, SIGSTOP);
  const int64_t stopped = Nanoseconds();
  std::signal(SIGTSTP, SIG_DFL);
  const sigset_t pause = Set({SIGTSTP});
  pthread_sigmask(SIG_UNBLOCK, &pause, nullptr);
  raise(SIGTSTP);
  // Continued.
  pausedNanoseconds += Nanoseconds() - stopped;
  if (group) kill(-group, SIGCONT);
  HandlePauses();
  errno = error;
}

bool Ignored(int signal) {
  struct sigaction now{};
  sigaction(signal, nullptr, &now);
  return now.sa_handler == SIG_IGN;
}

/// Once: an interrupted or terminated parent ends its running test first, a stop at the terminal stops it too, and
/// a test's end is a signal that the parent waits for, which must not be ignored, since an ignored one reaps the
/// process before its status is read.
void Prepare() {
  static const bool prepared = [] {
    sigemptyset(&ignoredAtStart);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCHLD}) {
      if (Ignored(signal)) sigaddset(&ignoredAtStart, signal);
    }
    struct sigaction stop{};
    stop.sa_handler = EndTheRunningGroup;
    stop.sa_flags = SA_RESETHAND;
    for (const int signal : kStops) {
      if (!sigismember(&ignoredAtStart, signal)) sigaction(signal, &stop, nullptr);
    }
    if (!sigismember(&ignoredAtStart, SIGTSTP)) HandlePauses();
    std::signal(SIGCHLD, SIG_DFL);
    const sigset_t ends = Set({SIGCHLD});
    pthread_sigmask(SIG_BLOCK, &ends, &startMask);
    return true;
  }();
  (void)prepared;
}

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

/// The binary's path, shown as the process's name; what runs is the image of this process, which a rebuild during
/// the run does not change.
const std::string& ShownPath() {
  static const std::string path = [] {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("nayvo_tests") : self.string();
  }();
  return path;
}

int OpenTheVoid(int flags) {
  const int file = open("/dev/null", flags | O_CLOEXEC);
  if (file < 0) Refuse(fmt::format("cannot open /dev/null: {}", std::strerror(errno)));
  return file;
}

}  // namespace

void Refuse(const std::string& why) {
  if (const pid_t group = running.exchange(0)) kill(-group, SIGKILL);
  std::fflush(stdout);
  fmt::print(stderr, "nayvo_tests: {}\n", why);
  std::fflush(stderr);
  // Without the statics' destructors, which could turn the status into another.
  _exit(2);
}

TestProcess::TestProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                         seconds limit, Output output) {
  Prepare();
  std::vector<std::string> argv{ShownPath()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::vector<char*> argp = Pointers(argv), envp = Pointers(environment);
  const int input = isatty(STDIN_FILENO) ? OpenTheVoid(O_RDONLY) : -1;
  const int dropped = output == Output::Dropped ? OpenTheVoid(O_WRONLY) : -1;
  // Where an exec that failed says why; an exec that worked closes it.
  int failure[2];
  if (pipe2(failure, O_CLOEXEC) != 0) Refuse(fmt::format("no pipe for a test's process: {}", std::strerror(errno)));
  // A stop that comes before the parent knows the group waits until it does, and then ends the group too.
  const sigset_t stops = Set({SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP});
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, &stops, &mask);
  std::fflush(stdout);
  const pid_t parent = getpid();
  id_ = fork();
  if (id_ == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    // A group in the background that writes to a terminal set to stop it would be stopped.
    std::signal(SIGTTOU, SIG_IGN);
    if (input >= 0) dup2(input, STDIN_FILENO);
    if (dropped >= 0) dup2(dropped, STDOUT_FILENO);
    if (sigismember(&ignoredAtStart, SIGCHLD)) std::signal(SIGCHLD, SIG_IGN);
    sigprocmask(SIG_SETMASK, &startMask, nullptr);
    execve("/proc/self/exe", argp.data(), envp.data());
    const int error = errno;
    (void)!write(failure[1], &error, sizeof error);
    _exit(127);
  }
  const int forkError = errno;
  // Either side may get here first.
  if (id_ > 0) setpgid(id_, id_);
  if (id_ > 0) running = id_;
  deadline_ = steady_clock::now() + limit;
  pausedAtStart_ = pausedNanoseconds;
  pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  close(failure[1]);
  for (const int file : {input, dropped}) {
    if (file >= 0) close(file);
  }
  if (id_ < 0) Refuse(fmt::format("a test's process could not be started: {}", std::strerror(forkError)));
  int error = 0;
  ssize_t length;
  while ((length = read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(failure[0]);
  if (length > 0) {
    Finish(false);
    Refuse(fmt::format("{} could not be started again: {}", ShownPath(), std::strerror(error)));
  }
}

TestProcess::~TestProcess() {
  if (!ended_) Finish(false);
}

TestProcess::End TestProcess::Wait() {
  const sigset_t ends = Set({SIGCHLD});
  for (;;) {
    // Looked at without reaping it, so that its group cannot be another's when it is killed.
    siginfo_t ended{};
    if (waitid(P_PID, id_, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 && errno != EINTR)
      Refuse(fmt::format("a test's process could not be watched: {}", std::strerror(errno)));
    if (ended.si_pid == id_) return Finish(false);
    const auto left = deadline_ + nanoseconds(pausedNanoseconds - pausedAtStart_) - steady_clock::now();
    if (left <= nanoseconds::zero()) return Finish(true);
    const auto wait = std::min<nanoseconds>(left, kLongestWait);
    const timespec slice{static_cast<time_t>(wait.count() / 1'000'000'000),
                         static_cast<long>(wait.count() % 1'000'000'000)};
    // Wakes at its end, at a stop that the handler deals with, or at the end of the slice: each is looked at above.
    sigtimedwait(&ends, nullptr, &slice);
  }
}

TestProcess::End TestProcess::Finish(bool ranOut) {
  End end{0, ranOut};
  kill(-id_, SIGKILL);
  while (waitpid(id_, &end.status, 0) < 0 && errno == EINTR) {
  }
  running = 0;
  ended_ = true;
  return end;
}

}  // namespace nayvo::test
