/*
 * Packs files into a zip archive and unpacks one, holding all contents in memory in between.
 * Packing walks the given paths into a list of named entries and writes the archive once
 * everything is read. Unpacking settles every target path before it touches the disk.
 */
#include "util/archives/zip_helper.h"

#include <filesystem>
#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/zip_archive.h"
#include "engine/time/clock.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

void CreateZipFiles(const std::string& path, const std::string& rootPath, std::vector<ZipArchive::Entry>& entries) {
  if (fs::is_directory(path)) {
    // The set sorts the entries by path, so the archive's order does not depend on the file
    // system.
    for (const auto& entry : std::set(fs::directory_iterator(path), {}))
      CreateZipFiles(entry.path(), rootPath, entries);
  } else {
    // With the root "res/", "res/a/b.txt" is stored as "a/b.txt". A path that does not start with
    // the root keeps its full length.
    entries.push_back(
        {ReplaceAll(path.substr(path.starts_with(rootPath) ? rootPath.size() : 0), "\\", "/"), RequireFile(path)});
  }
}

void Unzip(const std::string& srcDirPath, const std::string& destDirPath) {
  std::vector<ZipArchive::Entry> entries = ZipArchive::Read(RequireFile(srcDirPath));
  std::erase_if(entries, [](const ZipArchive::Entry& entry) { return entry.name == "./"; });
  // All names are resolved in a pass of their own, so one bad entry stops the work while the disk
  // is still unchanged.
  for (ZipArchive::Entry& entry : entries) entry.name = PathInside(destDirPath, entry.name);
  fs::create_directories(destDirPath);
  for (const auto& [path, bytes] : entries) {
    if (path.ends_with('/')) {
      fs::create_directories(path);
    } else {
      WriteFile(path, bytes);
    }
  }
}

}  // namespace

void ZipHelper::CreateZip(const std::string& sourceFilePath, const std::string& destinationZipFilePath) {
  // Joining an empty name adds a closing separator unless there is one, so stored names do not
  // begin with a slash.
  const std::string folder = fs::path(sourceFilePath) / "";
  CreateZip({folder}, folder, destinationZipFilePath);
}

void ZipHelper::CreateZip(const std::vector<std::string>& files, const std::string& parentPath,
                          const std::string& dest) {
  std::vector<ZipArchive::Entry> entries;
  for (const std::string& path : files) CreateZipFiles(path, parentPath, entries);
  WriteFile(dest, ZipArchive::Write(entries, Clock::Wall()));
}

void ZipHelper::UnzipFile(const std::string& srcDirPath, const std::string& destDirPath) {
  try {
    Unzip(srcDirPath, destDirPath);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    throw;
  }
}

}  // namespace nayvo
