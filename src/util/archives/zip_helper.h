#pragma once

#include <string>
#include <vector>

namespace nayvo {

/// Zips and unzips files on disk. A failure throws.
class ZipHelper {
 public:
  /// Every file below a folder, named from that folder. Empty folders are not stored.
  static void CreateZip(const std::string& sourceFilePath, const std::string& destinationZipFilePath);
  /// The listed files and folders, named by their paths without the prefix `parentPath`.
  static void CreateZip(const std::vector<std::string>& files, const std::string& parentPath, const std::string& dest);

  /// An archive with an entry that would land outside the folder is refused before anything is written.
  static void UnzipFile(const std::string& srcDirPath, const std::string& destDirPath);
};

}  // namespace nayvo
