/*
 * Finds the files under a folder and describes the work for each as a Job, without writing
 * anything yet. Stamps are taken from the contents during the walk, while a job's function reads
 * its file again when it runs. Names carry a fixed prefix, which ResourceOf strips to recover the
 * path written.
 */
#include "bake/frame/content_jobs.h"

#include "bake/frame/files.h"
#include "bake/frame/svg.h"

namespace nayvo::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "content/";

/// A drawing also changes with the files it refers to, such as a sheet of shared symbols.
uint64_t DrawingStamp(const fs::path& file) {
  constexpr std::string_view kLink = "href=\"";
  const std::string text = ReadBytes(file);
  uint64_t stamp = HashBytes(text);
  for (size_t at = text.find(kLink); at != std::string::npos; at = text.find(kLink, at)) {
    at += kLink.size();
    // The link ends at its fragment or closing quote: "shared.svg#chair" gives "shared.svg". A
    // link within the drawing, "#chair", gives an empty name, so the path is the folder itself and
    // the next test drops it.
    const fs::path linked = file.parent_path() / text.substr(at, text.find_first_of("#\"", at) - at);
    std::error_code ignored;
    if (fs::is_regular_file(linked, ignored)) stamp = HashBytes(ReadBytes(linked), stamp);
  }
  return stamp;
}

Job DrawingJob(const fs::path& file, const fs::path& relative) {
  const std::string resource = fs::path(relative).replace_extension(".png").string();
  return {Job::Kind::Drawing, std::string(kPrefix) + resource, relative.string(), DrawingStamp(file),
          [=](Output& out) { out.Write(resource, SvgToPng(ReadBytes(file), fs::absolute(file).string())); }};
}

Job CopyJob(const fs::path& file, const std::string& resource) {
  return {Job::Kind::Copy, std::string(kPrefix) + resource, resource, HashBytes(ReadBytes(file)),
          [=](Output& out) { out.Write(resource, ReadBytes(file)); }};
}

}  // namespace

std::vector<Job> ContentJobs(const fs::path& content) {
  std::vector<Job> jobs;
  if (!fs::exists(content)) return jobs;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
    const fs::path& file = entry.path();
    const std::string name = file.filename().string();
    if (!entry.is_regular_file() || name.starts_with('.')) continue;
    const fs::path relative = file.lexically_relative(content);
    // Where chair.svg and chair.png lie side by side, the PNG is copied and the drawing is
    // skipped, as both would write chair.png.
    if (file.extension() != ".svg") {
      jobs.push_back(CopyJob(file, relative.string()));
    } else if (!name.starts_with('_') && !fs::exists(fs::path(file).replace_extension(".png"))) {
      jobs.push_back(DrawingJob(file, relative));
    }
  }
  return jobs;
}

std::string ResourceOf(const Job& contentJob) { return contentJob.name.substr(kPrefix.size()); }

}  // namespace nayvo::bake
