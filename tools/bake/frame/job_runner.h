#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/frame/job.h"
#include "bake/frame/ledger.h"

namespace nayvo::bake {

/// Runs jobs into the resource folder. All but plain copies get a process each, which keeps a crash, the engine's
/// statics and a GL context to the one job.
class JobRunner {
 public:
  /// `supplied` holds the files of content/, in folded case: recipes do not write over them.
  JobRunner(std::filesystem::path folder, std::set<std::string> supplied, int processes);

  /// The records of the jobs that succeeded. Failures are reported on the standard error stream.
  Ledger Run(const std::vector<const Job*>& jobs) const;

 private:
  std::optional<JobRecord> RunHere(const Job& job) const;
  int Spawn(const Job& job) const;
  std::filesystem::path ReportOf(int process) const;

  std::filesystem::path folder_;
  std::set<std::string> supplied_;
  size_t processes_;
};

}  // namespace nayvo::bake
