#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace nayvo::bake {

/// What one job left behind the last time it ran.
struct JobRecord {
  uint64_t stamp = 0;                   ///< Of the job's inputs. Zero never counts as up to date.
  std::vector<std::string> written;     ///< Files in the resource folder.
  std::vector<std::string> overridden;  ///< Files it held back because content/ supplied them.
};

/// The baker's memory between runs, by job name.
using Ledger = std::map<std::string, JobRecord>;

/// Empty when the file is missing or damaged, which only costs a full bake.
Ledger LoadLedger(const std::filesystem::path& path);
void SaveLedger(const std::filesystem::path& path, const Ledger& ledger);

}  // namespace nayvo::bake
