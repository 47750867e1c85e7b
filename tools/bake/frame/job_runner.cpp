/*
 * Runs jobs and gathers a record of what each one wrote. Copies run in this process, while the
 * other kinds run in forked children, at most processes_ at a time. A child cannot hand its record
 * back through memory, so it saves a one-job ledger under its process id, which the parent loads,
 * merges and deletes after the wait. A job that throws leaves no record, and so is absent from the
 * result.
 */
#include "bake/frame/job_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "bake/frame/files.h"

namespace nayvo::bake {
namespace {

class FolderOutput : public Output {
 public:
  FolderOutput(const std::filesystem::path& folder, const std::set<std::string>* supplied, JobRecord& record)
      : folder_(folder), supplied_(supplied), record_(record) {}

  void Write(const std::string& path, std::string_view bytes) override {
    if (supplied_ && supplied_->contains(FoldCase(path))) {
      record_.overridden.push_back(path);
      return;
    }
    WriteBytes(folder_ / path, bytes);
    record_.written.push_back(path);
  }

  std::string Folder() const override { return folder_.string(); }

 private:
  const std::filesystem::path& folder_;
  const std::set<std::string>* supplied_;
  JobRecord& record_;
};

void ReportFailure(const Job& job, const char* reason) {
  std::fprintf(stderr, "bake: %s (%s): %s\n", job.name.c_str(), job.source.c_str(), reason);
}

}  // namespace

// At least one process is needed: with 0, Run would wait for a child before it had started any,
// and the wait would fail.
JobRunner::JobRunner(std::filesystem::path folder, std::set<std::string> supplied, int processes)
    : folder_(std::move(folder)), supplied_(std::move(supplied)), processes_(std::max(processes, 1)) {}

Ledger JobRunner::Run(const std::vector<const Job*>& jobs) const {
  Ledger done;
  std::map<int, const Job*> running;
  const auto collectOne = [&] {
    int status = 0;
    const int process = wait(&status);
    if (process < 0) throw std::runtime_error("lost a baking process");
    const auto finished = running.extract(process);
    if (!finished) return;
    if (WIFSIGNALED(status)) ReportFailure(*finished.mapped(), strsignal(WTERMSIG(status)));
    done.merge(LoadLedger(ReportOf(process)));
    std::filesystem::remove(ReportOf(process));
  };

  // Jobs start in the order given, so copies that recipes read must come before them in the list.
  for (const Job* job : jobs) {
    if (job->kind == Job::Kind::Copy) {
      if (const auto record = RunHere(*job)) done[job->name] = *record;
      continue;
    }
    while (running.size() >= processes_) collectOne();
    running[Spawn(*job)] = job;
  }
  while (!running.empty()) collectOne();
  return done;
}

std::optional<JobRecord> JobRunner::RunHere(const Job& job) const {
  JobRecord record;
  record.stamp = job.stamp;
  // Only recipes give way to supplied files. Copies and drawings come from content/ themselves,
  // and a copy checked against that set would hold itself back.
  FolderOutput output(folder_, job.kind == Job::Kind::Recipe ? &supplied_ : nullptr, record);
  try {
    job.function(output);
  } catch (const std::exception& error) {
    ReportFailure(job, error.what());
    return std::nullopt;
  }
  return record;
}

int JobRunner::Spawn(const Job& job) const {
  // Output still buffered at the fork would be inherited by the child and printed twice.
  std::fflush(nullptr);
  const int process = fork();
  if (process < 0) throw std::runtime_error("cannot start a baking process");
  if (process > 0) return process;

  if (const auto record = RunHere(job)) SaveLedger(ReportOf(getpid()), {{job.name, *record}});
  // _exit skips the parent's exit handlers and static destructors, but it also skips the flushing
  // of streams.
  std::fflush(nullptr);
  _exit(0);
}

// The suffix joins the folder's name, so reports lie beside the folder: "out/res" and process 42
// give "out/res.job42".
std::filesystem::path JobRunner::ReportOf(int process) const {
  return folder_.string() + ".job" + std::to_string(process);
}

}  // namespace nayvo::bake
