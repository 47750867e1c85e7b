/*
 * Brings the output folder in line with the content jobs and the recipes, redoing only jobs whose
 * ledger record no longer holds. The old ledger is compared with a new one that RunStale fills,
 * first for content and then for recipes. The set of supplied files gives content precedence over
 * recipes that would write the same resource.
 */
#include "bake/frame/baker.h"

#include <algorithm>
#include <set>

#include "bake/frame/content_jobs.h"
#include "bake/frame/files.h"
#include "bake/frame/job_runner.h"
#include "bake/frame/ledger.h"

namespace nayvo::bake {
namespace {

namespace fs = std::filesystem;

class Baker {
 public:
  // Appending an empty part and taking the parent drops a trailing slash, so "res" and "res/"
  // share the ledger "res.ledger". LedgerPath reads folder_, which must therefore be declared
  // before before_.
  Baker(const BakeOptions& options, const std::vector<Job>& recipes)
      : options_(options),
        folder_((fs::absolute(options.out) / "").lexically_normal().parent_path()),
        content_(ContentJobs(options.content)),
        recipes_(recipes),
        before_(LoadLedger(LedgerPath())) {
    for (const Job& job : content_) supplied_.insert(FoldCase(ResourceOf(job)));
  }

  // Leftovers can be judged only once both lists are in the new ledger. The ledger is saved before
  // the check for double writers, so an exception there does not lose the record of finished work.
  BakeResult Run() {
    fs::create_directories(folder_);
    RunStale(content_);
    RunStale(recipes_);
    RemoveLeftovers();
    SaveLedger(LedgerPath(), after_);
    CheckOneWriterEach();
    return result_;
  }

 private:
  fs::path LedgerPath() const { return folder_.string() + ".ledger"; }

  bool IsSelected(const Job& job) const {
    // An empty filter is found in every text, so it selects all recipes.
    return job.kind != Job::Kind::Recipe ||
           FoldCase(job.name + ' ' + job.source).find(FoldCase(options_.only)) != std::string::npos;
  }

  bool IsUpToDate(const Job& job, const JobRecord& record) const {
    const auto isSupplied = [&](const std::string& file) { return supplied_.contains(FoldCase(file)); };
    const auto stands = [&](const std::string& file) {
      return fs::exists(folder_ / file) && (job.kind != Job::Kind::Recipe || !isSupplied(file));
    };
    // A stamp of 0 never counts as up to date. A recipe also goes stale when content starts to
    // supply a file it wrote, or stops supplying one it had left to content.
    return job.stamp != 0 && job.stamp == record.stamp && std::ranges::all_of(record.written, stands) &&
           std::ranges::all_of(record.overridden, isSupplied);
  }

  void RunStale(const std::vector<Job>& jobs) {
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
      const auto [entry, isNew] = after_.emplace(job.name, before_[job.name]);
      if (!isNew) throw std::runtime_error("two recipes are named " + job.name);
      JobRecord& record = entry->second;
      const bool forced = options_.force && IsSelected(job);
      if (!forced && IsUpToDate(job, record)) continue;
      // The zero stays in the ledger if the job fails or is not selected, so a later run tries
      // again. The record keeps its other files, which protects them from RemoveLeftovers.
      record.stamp = 0;
      std::erase_if(record.written, [&](const std::string& file) { return supplied_.contains(FoldCase(file)); });
      if (IsSelected(job)) stale.push_back(&job);
    }
    const Ledger done = JobRunner(folder_, supplied_, options_.processes).Run(stale);
    for (const auto& [name, record] : done) after_[name] = record;
    result_.baked += static_cast<int>(done.size());
    // The runner's result holds only the jobs that succeeded, so the difference is the number that
    // failed.
    result_.failed += static_cast<int>(stale.size() - done.size());
  }

  void RemoveLeftovers() const {
    std::set<std::string> wanted;
    for (const auto& [name, record] : after_) wanted.insert(record.written.begin(), record.written.end());
    for (const auto& [name, record] : before_) {
      for (const std::string& file : record.written) {
        if (!wanted.contains(file)) fs::remove(folder_ / file);
      }
    }
  }

  void CheckOneWriterEach() const {
    std::map<std::string, std::string> writers;
    for (const auto& [name, record] : after_) {
      // The file list of an unfinished job is from an earlier run, and another job may rightly
      // have taken over a file since.
      if (record.stamp == 0) continue;
      for (const std::string& file : record.written) {
        const std::string& writer = writers.emplace(FoldCase(file), name).first->second;
        if (writer != name) throw std::runtime_error(writer + " and " + name + " both write " + file);
      }
    }
  }

  const BakeOptions& options_;
  fs::path folder_;
  std::vector<Job> content_;
  const std::vector<Job>& recipes_;
  std::set<std::string> supplied_;
  Ledger before_;
  Ledger after_;
  BakeResult result_;
};

}  // namespace

BakeResult Bake(const BakeOptions& options, const std::vector<Job>& recipes) { return Baker(options, recipes).Run(); }

}  // namespace nayvo::bake
