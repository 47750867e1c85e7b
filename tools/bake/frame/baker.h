#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/frame/job.h"

namespace nayvo::bake {

struct BakeOptions {
  std::filesystem::path content;
  std::filesystem::path out;
  std::string only;    ///< If set, leaves out the recipes that have it in neither their name nor their source file.
  bool force = false;  ///< Also redoes what is up to date.
  int processes = 1;
};

struct BakeResult {
  int baked = 0;
  int failed = 0;
};

/// Brings the resource folder up to date with content/ and the `recipes`, and removes the files that it once wrote
/// and that nothing writes any more. It keeps its records beside the folder, in "<out>.ledger".
BakeResult Bake(const BakeOptions& options, const std::vector<Job>& recipes);

}  // namespace nayvo::bake
