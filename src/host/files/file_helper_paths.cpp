/*
 * Measures files and folders, tests names against ignore lists and builds path strings. The folder
 * total is a sum of single file sizes, and a writable folder is created before its path is
 * returned. The ignore tests, path cuts and name building work on the text alone.
 */
#include <algorithm>
#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/io/folders.h"
#include "host/crypt/crypt_utils.h"
#include "host/files/file_helper.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

constexpr int kKilobyte = 1024;

}  // namespace

int FileHelper::GetAllFileSize(const std::string& folder) {
  if (!fs::is_directory(folder)) return 0;
  std::int64_t kilobytes = 0;
  // Each file is divided before it is added, so three files of 1000 bytes count as 0. Folders
  // among the entries measure 0.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) kilobytes += GetFileSize(entry.path()) / kKilobyte;
  return static_cast<int>(kilobytes);
}

std::int64_t FileHelper::GetFileSize(const std::string& file) {
  return fs::is_regular_file(file) ? fs::file_size(file) : 0;
}

std::uint32_t FileHelper::GetFileCrc(const std::string& file) {
  return fs::is_regular_file(file) ? CryptUtils::CRC32FromFile(file) : 0;
}

bool FileHelper::IsIgnoreFile(const std::string& fileName, const Names& extensions) {
  // The slash keeps the search inside the last name: "a.b/readme" yields "/readme", which equals
  // no dotted extension.
  const size_t dot = fileName.find_last_of("./");
  return dot != std::string::npos && std::ranges::count(extensions, fileName.substr(dot)) > 0;
}

bool FileHelper::IsIgnoreFolder(const std::string& path, const Names& folderNames) {
  // Joining an empty name adds a final slash that `parent_path` takes off again, so "a/b" and
  // "a/b/" both yield "b".
  return std::ranges::count(folderNames, (fs::path(path) / "").parent_path().filename().string()) > 0;
}

std::string FileHelper::AbsoluteToRelativePath(const std::string& root, const std::string& absolutePath) {
  const std::string path = ReplaceAll(absolutePath, "\\", "/");
  const size_t found = path.rfind(root);
  if (found == std::string::npos) return path;
  const std::string rest = path.substr(found + root.size());
  return rest.starts_with('/') ? rest.substr(1) : rest;
}

std::string FileHelper::GetPathWithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

std::string FileHelper::CreateFileName(const std::string& path, int number, const std::string& suffix,
                                       int minimumDigits) {
  // The inner braces take the width: 7 with a width of 3 becomes 007. fmt refuses a negative
  // width, hence the floor of 1.
  return fmt::format("{}{:0{}}{}", path, number, std::max(minimumDigits, 1), suffix);
}

std::string FileHelper::GetWritableFolderPath(const std::string& folderName) {
  const std::string folder = Folders::Data() + "/" + folderName;
  ConfirmDirectory(folder);
  return folder;
}

std::string FileHelper::GetTemporaryFolderPath() { return Folders::Temporary() + "/"; }

}  // namespace nayvo
