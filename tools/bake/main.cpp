/*
 * Runs the bake tool from the command line. Without a command word it bakes resources, and
 * otherwise the first word picks what to do. Failures reach the exit status in three ways: as a
 * count of failed jobs, as errors collected in Errors, or as exceptions caught in main. The status
 * is 0 for success, 1 for failure and 2 for wrong usage.
 */
#include <chrono>
#include <cstdio>
#include <thread>

#include "bake/frame/arguments.h"
#include "bake/frame/baker.h"
#include "bake/frame/bundle_packer.h"
#include "bake/frame/source_stamps.h"
#include "bake/studio/commands.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace nayvo::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageStatus = 2;

std::vector<Job> RecipeJobs(const fs::path& tools) {
  // Takes in the running program's own modification time as well as the tools folder. The path
  // exists only on Linux.
  SourceStamps stamps(tools, fs::last_write_time("/proc/self/exe"));
  std::vector<Job> jobs;
  for (const Recipe::Entry& recipe : Recipe::All()) {
    jobs.push_back({Job::Kind::Recipe, recipe.name, recipe.source, stamps.Of(recipe.source), recipe.function});
  }
  return jobs;
}

int BakeResources(const Arguments& arguments) {
  arguments.Expect({"--content", "--out", "--only", "--force", "--jobs"});
  const BakeOptions options{
      .content = arguments.Text("--content", "content"),
      .out = arguments.Text("--out", "build/resources"),
      .only = arguments.Text("--only"),
      .force = arguments.Has("--force"),
      .processes = static_cast<int>(arguments.Number("--jobs", std::thread::hardware_concurrency())),
  };
  const auto start = std::chrono::steady_clock::now();
  // Tools are looked for beside the content folder: "content/../tools" becomes "tools". This works
  // on the text alone, so symbolic links are not followed.
  const BakeResult result = Bake(options, RecipeJobs((options.content / "../tools").lexically_normal()));
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("bake: %d baked, %d failed, %.1f s\n", result.baked, result.failed, took.count());
  return result.failed == 0 ? 0 : 1;
}

int RunCommand(const Arguments& arguments) {
  if (arguments.Words().empty()) return BakeResources(arguments);
  const std::string& command = arguments.Words().front();
  if (command == "show") {
    Show(arguments);
  } else if (command == "sheets") {
    // Without exactly one word after it, "bundles" falls through to the unknown command error.
    DrawCastSheets(arguments);
  } else if (command == "bundles" && arguments.Words().size() == 2) {
    arguments.Expect({"--from", "--out"});
    const std::string from = arguments.Text("--from", "build/resources");
    // Bundles go into the folder they are packed from unless `--out` names another.
    PackBundles(RequireFile(arguments.Words()[1]), from, arguments.Text("--out", from));
  } else {
    throw UsageError("unknown command " + command);
  }
  // Commands can leave errors in Errors without throwing, and these must still fail the run. A
  // bake returns earlier with its own status.
  return Errors::Take().empty() ? 0 : 1;
}

}  // namespace
}  // namespace nayvo::bake

int main(int count, char** values) {
  using namespace nayvo::bake;
  try {
    // Arguments are parsed inside the try as well, so a UsageError from there would also end with
    // status 2.
    return RunCommand(Arguments(count, values));
  } catch (const UsageError& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return kUsageStatus;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return 1;
  }
}
