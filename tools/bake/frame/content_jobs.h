#pragma once

#include <filesystem>
#include <vector>

#include "bake/frame/job.h"

namespace nayvo::bake {

/// A job for every file under `content`: an SVG becomes a PNG of its own size, and anything else is copied.
/// Each job is named "content/<the resource it writes>". Hidden files and drawings named "_*.svg" are left out.
std::vector<Job> ContentJobs(const std::filesystem::path& content);

/// The file that such a job writes.
std::string ResourceOf(const Job& contentJob);

}  // namespace nayvo::bake
