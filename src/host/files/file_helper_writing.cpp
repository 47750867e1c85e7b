/*
 * Writes, copies and deletes files and folder trees. Both folder copies run inside
 * `LoggedAttempt`, which turns an exception into false, and both refuse a target that overlaps the
 * source in the harmful direction before they touch the disk. They list entries first and then
 * pass each file to `CopyFile`, which makes the target's folder. Files copied before a failure
 * stay where they are.
 */
#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"
#include "engine/core/text.h"
#include "host/files/file_helper.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

/// Taken whole before any copying, which may add to the folder.
template <class Iterator = fs::directory_iterator>
std::vector<fs::directory_entry> List(const fs::path& folder) {
  std::vector<fs::directory_entry> entries(Iterator(folder), Iterator{});
  // Directory iteration has no fixed order; sorting by path makes copies and callbacks run in the
  // same order each time.
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Maps file system facts to the bits of `FileAttributes`: a missing owner write permission, a name
// starting with a dot, and being a folder. A hidden folder that can be written gives 2 + 16 = 18.
int AttributesOf(const fs::directory_entry& entry) {
  int attributes = 0;
  if ((entry.symlink_status().permissions() & fs::perms::owner_write) == fs::perms::none)
    attributes |= FileHelper::ReadOnly;
  if (entry.path().filename().string().starts_with('.')) attributes |= FileHelper::Hidden;
  if (entry.is_directory()) attributes |= FileHelper::Directory;
  return attributes;
}

// Holds references to the caller's lists and callback, so it must not outlive the call that builds
// it.
struct TreeCopy {
  const FileHelper::Names& ignoredExtensions;
  const FileHelper::Names& ignoredFolders;
  bool overwrite;
  const FileHelper::TextCallback& onCopied;

  void Run(const fs::path& source, const fs::path& target) const {
    // The test also applies to the top folder, so a source whose own name is listed copies
    // nothing.
    if (FileHelper::IsIgnoreFolder(source, ignoredFolders)) return;
    const auto entries = List(source);
    // Files come before subfolders. The target folder is made only when a file is about to be
    // copied, so empty folders leave no trace.
    for (const auto& entry : entries) {
      const fs::path copy = target / entry.path().filename();
      if (entry.is_directory() || FileHelper::IsIgnoreFile(copy, ignoredExtensions)) continue;
      if (!overwrite && fs::exists(copy)) continue;
      // Removing first makes the copy a new file; overwriting in place would write through a
      // symbolic link of that name. `create_directories` is true only for a folder it has just
      // made, so the permissions of one that already existed are not changed.
      fs::remove(copy);
      // The owner keeps the right to write, or a read-only source could not be copied at all.
      if (fs::create_directories(target))
        fs::permissions(target, fs::status(source).permissions() | fs::perms::owner_all);
      FileHelper::CopyFile(entry.path(), copy, true);
      if (onCopied) onCopied(copy);
    }
    for (const auto& entry : entries) {
      if (entry.is_directory()) Run(entry.path(), target / entry.path().filename());
    }
  }
};

}  // namespace

void FileHelper::WriteTextToFile(const std::string& path, std::string_view text) { WriteFile(path, text); }

void FileHelper::WriteBytesToFile(const std::string& path, std::string_view bytes, std::int64_t length) {
  // The length is bounded at both ends: for 5 bytes, a length of 9 writes 5 and a length of -1
  // writes none.
  WriteFile(path, bytes.substr(0, std::max<std::int64_t>(length, 0)));
}

void FileHelper::CreateAssetbundleFile(const std::string& path, std::string_view bytes, std::int64_t length) {
  // Made absolute first because a bare file name has an empty parent, which would not count as a
  // folder.
  if (!fs::is_directory(fs::absolute(path).parent_path())) throw Error("the folder of {} is missing", path);
  WriteBytesToFile(path, bytes, length);
}

bool FileHelper::CopyFile(const std::string& source, const std::string& target, bool overwrite) {
  if (!fs::is_regular_file(source)) return false;
  ConfirmDirectory(fs::absolute(target).parent_path());
  // Without `overwrite`, a target that already exists throws here; false stands for a missing
  // source.
  return fs::copy_file(source, target, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

bool FileHelper::CopyDirectoryAllChildren(const std::string& source, const std::string& target,
                                          const Names& ignoredExtensions, const Names& ignoredFolders, bool overwrite,
                                          const TextCallback& onCopied) {
  return LoggedAttempt([&] {
    if (FolderHolds(source, target)) throw Error("cannot copy {} into itself", source);
    TreeCopy{ignoredExtensions, ignoredFolders, overwrite, onCopied}.Run(source, target);
  });
}

bool FileHelper::CopyDirectoryToFlatFolder(const std::string& source, const std::string& target,
                                           const Names& ignoredExtensions) {
  return LoggedAttempt([&] {
    const fs::path root = ReplaceAll(source, "\\", "/");
    if (target.empty() || FolderHolds(target, root)) throw Error("the target {} holds the source {}", target, source);
    // The source is listed before the target is cleared, so a source that cannot be read throws
    // while the old content is still there.
    const auto entries = List<fs::recursive_directory_iterator>(root);
    const auto isFile = [](const fs::directory_entry& entry) { return entry.is_regular_file(); };
    // Only a regular file lying directly in the target triggers the clearing.
    if (fs::exists(target) && std::ranges::any_of(List(target), isFile)) fs::remove_all(target);
    ConfirmDirectory(target);
    for (const auto& entry : entries) {
      if (!isFile(entry) || IsIgnoreFile(entry.path(), ignoredExtensions)) continue;
      // The relative path becomes one name: x/y/1.png turns into x_y_1.png. When two files arrive
      // at the same name, the later one in the sorted list wins.
      const fs::path copy = fs::path(target) / ReplaceAll(entry.path().lexically_relative(root).string(), "/", "_");
      Log::Info("{}\n=>\n{}", entry.path().string(), copy.string());
      CopyFile(entry.path(), copy, true);
    }
  });
}

void FileHelper::DeleteFile(const std::string& path, const std::string& name) { fs::remove(path + name); }

bool FileHelper::DeleteFiles(const std::string& folder, const std::string& fileName) {
  std::error_code error;
  const fs::path file = folder + "/" + fileName;
  // The error code forms make a failure answer false instead of throwing.
  return fs::is_directory(folder, error) && fs::is_regular_file(file, error) && fs::remove(file, error);
}

void FileHelper::DeleteAllChild(const std::string& folder, int filter) {
  if (!fs::is_directory(folder)) return;
  for (const auto& entry : List(folder)) {
    // A filter of 3 spares entries that are read-only or hidden, and 0 spares none. Only direct
    // children are tested; a folder that is not spared goes with everything in it.
    if ((AttributesOf(entry) & filter) == 0) fs::remove_all(entry.path());
  }
}

void FileHelper::ConfirmDirectory(const std::string& folder) { fs::create_directories(folder); }

}  // namespace nayvo
