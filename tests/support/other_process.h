#pragma once

#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <utility>

#include "engine/core/temporary_folder.h"

/// For tests that run the game's programs and watch what they save.
namespace nayvo::test {

/// A shell command that runs until it is stopped, and never outlives the test.
class Process {
 public:
  /// In a group of its own, a stop at the terminal stops it as it stops a job of a shell.
  enum class Group { Ours, Own };

  explicit Process(const std::string& command, Group group = Group::Ours) : id_(fork()) {
    if (id_ != 0) return;
    if (group == Group::Own) setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
  }
  Process(const Process&) = delete;
  ~Process() { Stop(); }

  /// Asks it to end, and gives its wait status.
  int Stop(int signal = SIGTERM) {
    if (id_ > 0 && kill(id_, signal) == 0) waitpid(std::exchange(id_, 0), &status_, 0);
    return status_;
  }

 private:
  pid_t id_;
  int status_ = -1;
};

/// A value in the save of a data folder, as text; empty when it is not there.
inline std::string SavedValue(const TemporaryFolder& folder, const std::string& key) {
  sqlite3* file = nullptr;
  sqlite3_stmt* query = nullptr;
  sqlite3_open_v2((folder / "preferences.db").c_str(), &file, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_busy_timeout(file, 1000);
  sqlite3_prepare_v2(file, "SELECT value FROM preferences WHERE key = ?", -1, &query, nullptr);
  sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_STATIC);
  const std::string value =
      sqlite3_step(query) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(query, 0)) : "";
  sqlite3_finalize(query);
  sqlite3_close(file);
  return value;
}

}  // namespace nayvo::test
