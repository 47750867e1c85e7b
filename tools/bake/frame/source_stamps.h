#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nayvo::bake {

/// Fingerprints of the code behind each recipe file: the file, the "bake/..." headers it reaches, and their .cpp twins.
class SourceStamps {
 public:
  /// `tools` is the folder that holds bake/. `builtAt` is when the running baker was linked.
  SourceStamps(std::filesystem::path tools, std::filesystem::file_time_type builtAt);

  /// Zero when some of that code was edited after the baker was linked: such a result must not count as up to date.
  uint64_t Of(const std::string& source);

 private:
  struct File {
    uint64_t hash = 0;
    bool newerThanBaker = false;
    std::vector<std::string> needs;
  };

  const File& Load(const std::string& source);
  void Reach(const std::string& source, std::set<std::string>& reached);

  std::filesystem::path tools_;
  std::filesystem::file_time_type builtAt_;
  std::map<std::string, File> files_;
};

}  // namespace nayvo::bake
