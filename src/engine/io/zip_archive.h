#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nayvo {

/// ZIP archives, held in memory. Both operations throw Error when they fail.
class ZipArchive {
 public:
  struct Entry {
    /// As it is stored, so not to be trusted as a path. A folder's ends in "/".
    std::string name;
    std::string bytes;
  };

  /// The entries in stored order, each checked against its CRC-32.
  static std::vector<Entry> Read(std::string_view archive);
  /// Deflates at level 9. `modified` is the entries' time, in seconds since 1970.
  static std::string Write(const std::vector<Entry>& entries, double modified);
};

}  // namespace nayvo
